#pragma once

#include "framework/ui/focus/FocusItem.h"
#include "toolkit/widgets/Clickable.h"

namespace UI {

/// For the remote: a legal destination that the focus can reach; confirming it moves the selected piece
/// there.
class HintBtn : public Tessel::Focus::FocusItem, public Toolkit::IPointerClickHandler {
    Q_OBJECT

public:
    void OnPointerClick() override;
};

} // namespace UI
