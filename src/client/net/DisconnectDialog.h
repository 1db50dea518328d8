#pragma once

#include "framework/ui/stack/UIBehaviour.h"

namespace UI {

/// Tells the player, once for each loss, that the server has been out of reach for a while.
class DisconnectDialog : public Lumo::SingleUiBehaviour<DisconnectDialog> {
    Q_OBJECT

public:
    static inline const QStringList UINames{"UI/AlphaBGBlock", "UI/DisconnectDialog"};
    /// It has been shown since the last completed login.
    static inline bool hadShow = false;

    static void Show();
    /// Closes the notice, and allows it again for the next loss.
    static void HideByConnected();

    void OnUIShow() override;
    Q_INVOKABLE void OnCloseClick() { Close(); }
};

} // namespace UI
