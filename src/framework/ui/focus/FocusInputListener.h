#pragma once

#include "toolkit/Callback.h"
#include "toolkit/GamePad.h"

namespace Tessel::Focus {

/// Reads the keyboard, the remote and the game pads once a frame, and tells what the player means.
class FocusInputListener : public Toolkit::Owning {
public:
    FocusInputListener();

    bool IsConfirmHeld() const { return _confirmHeld; }

    Toolkit::Callback<> OnLeft, OnRight, OnUp, OnDown;
    /// The confirm key.
    Toolkit::Callback<> OnPointerDown, OnPointerUp;
    Toolkit::Callback<> OnBackDown, OnBackUp;
    Toolkit::Callback<> OnMenu, OnHome;

private:
    void ReadDirections();
    void ReadButtons();

    Toolkit::GamePad _pad;
    bool _confirmHeld = false;
    /// Seconds since the last confirm that counted, up to the least gap between two.
    double delayTime = 0;
    /// Set while a direction is held, so that it fires once.
    bool IsRight = false, IsLeft = false, IsUp = false, IsDown = false;
};

} // namespace Tessel::Focus
