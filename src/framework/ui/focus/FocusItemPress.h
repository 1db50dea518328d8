#pragma once

#include "framework/ui/focus/FocusItem.h"

namespace Tessel::Focus {

/// A focus item that clicks again and again while the confirm key is held.
class FocusItemPress : public FocusItem {
    Q_OBJECT
    Q_PROPERTY(double needWaitforSec MEMBER needWaitforSec)
    Q_PROPERTY(double perSec MEMBER perSec)

public:
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnLostFocuse() override;

    /// Seconds before the first repeat, and clicks a second from then on.
    double needWaitforSec = 0.3;
    double perSec = 15;

private:
    void Repeat();

    /// Whether this press has repeated, so that its release is no click.
    bool isDown = false;
    Toolkit::Lifetime _repeats{this};
};

} // namespace Tessel::Focus
