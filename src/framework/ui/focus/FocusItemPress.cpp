#include "framework/ui/focus/FocusItemPress.h"

#include "framework/ui/focus/FocusManager.h"
#include "toolkit/FrameLoop.h"

namespace Tessel::Focus {

static const Toolkit::QmlType<FocusItemPress> qmlType("FocusItemPress");

void FocusItemPress::OnPointerDown() {
    if (!IsShowEffect || !FocusManager::Ins->ClickEnable)
        return;

    _repeats.End();
    isDown = false;
    Toolkit::Repeat(needWaitforSec, 1 / perSec, {_repeats, [this] { Repeat(); }});
}

void FocusItemPress::OnPointerUp() {
    _repeats.End();
    if (!std::exchange(isDown, false))
        DoPointerClick();
}

void FocusItemPress::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    _repeats.End();
}

void FocusItemPress::Repeat() {
    // The release does not always arrive: a shield may have come up, or it was dropped as a bounce.
    if (!ShowsFocus() || !FocusManager::Ins->IsConfirmHeld()) {
        _repeats.End();
        return;
    }
    isDown = true;
    DoPointerClick();
}

} // namespace Tessel::Focus
