/*
 * Turns the state of keys and pad into callbacks, once a frame. The pad is polled first, so
 * directions and buttons are read from the same state. Directions fire once per push, confirm and
 * back report press and release separately, and menu and home report the release alone.
 */
#include "framework/ui/focus/FocusInputListener.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/Input.h"

namespace Tessel::Focus {

using namespace Toolkit;

namespace {

constexpr double stickThreshold = 0.1;
/// Worn remotes bounce: a second confirm within this many seconds is dropped.
constexpr double confirmGap = 0.1;

/// The keys and the pad's buttons that mean one thing.
struct Binding {
    std::vector<int> keys;
    std::vector<int> buttons;

    bool WasPressed(const GamePad& pad) const {
        return std::ranges::any_of(keys, Input::WasPressed) ||
               std::ranges::any_of(buttons, [&pad](int button) { return pad.WasPressed(button); });
    }
    bool WasReleased(const GamePad& pad) const {
        return std::ranges::any_of(keys, Input::WasReleased) ||
               std::ranges::any_of(buttons, [&pad](int button) { return pad.WasReleased(button); });
    }
};

const Binding confirm{{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}, {0, 2, 11}};
const Binding back{{Qt::Key_Escape, Qt::Key_Pause}, {1, 10}};

// The latch holds what was wanted in the previous frame, so the action fires only on the change
// from idle to wanted. A stick that reads 0, 0.3, 0.5, 0 fires once, at 0.3. A key counts in the
// frame of its release, so holding it down does not repeat.
void FireOnce(const Callback<>& action, bool& latch, Qt::Key key, double stick) {
    const bool wanted = Input::WasReleased(key) || stick >= stickThreshold;
    if (!std::exchange(latch, wanted) && wanted)
        action();
}

} // namespace

FocusInputListener::FocusInputListener() {
    EveryFrame({this, [this] {
                    delayTime = std::min(delayTime + FrameLoop::Delta(), confirmGap);
                    _pad.Poll();
                    ReadDirections();
                    ReadButtons();
                }});
}

void FocusInputListener::ReadDirections() {
    const QPointF stick = _pad.Axes();
    FireOnce(OnRight, IsRight, Qt::Key_Right, stick.x());
    // The stick's y grows downwards, hence the minus for up.
    FireOnce(OnUp, IsUp, Qt::Key_Up, -stick.y());
    FireOnce(OnLeft, IsLeft, Qt::Key_Left, -stick.x());
    FireOnce(OnDown, IsDown, Qt::Key_Down, stick.y());
}

void FocusInputListener::ReadButtons() {
    // A press and release within one frame leave this false.
    _confirmHeld = (_confirmHeld || confirm.WasPressed(_pad)) && !confirm.WasReleased(_pad);
    if (confirm.WasPressed(_pad))
        OnPointerDown();
    // A dropped release does not restart the clock: after one that counted, a release 0.06 seconds
    // later is dropped, but one at 0.12 counts. OnPointerDown is not held back, so it can come
    // without its OnPointerUp.
    if (confirm.WasReleased(_pad) && delayTime >= confirmGap) {
        delayTime = 0;
        OnPointerUp();
    }
    if (back.WasPressed(_pad))
        OnBackDown();
    if (back.WasReleased(_pad))
        OnBackUp();
    if (Input::WasReleased(Qt::Key_Menu))
        OnMenu();
    if (Input::WasReleased(Qt::Key_Home))
        OnHome();
}

} // namespace Tessel::Focus
