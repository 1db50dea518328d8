#pragma once

#include "framework/ui/stack/UIBehaviour.h"

namespace UI {

/// The wheel's rules, for an activity that points to them.
class LuckyTurnNoticeDialog : public Lumo::UIBehaviour {
    Q_OBJECT

public:
    static inline const QStringList UINames{"UI/AlphaBGBlock", "UI/LuckyTurnNoticeDialog"};

    static void Show();
    Q_INVOKABLE void Exit();
};

} // namespace UI
