#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace UI {

/// A number that a result dialog counts from one value to another in half a second, a step each frame.
class CountUp {
public:
    /// Counts again from `from` to `to`, beginning `delay` seconds from now.
    void Start(int from, int to, double delay = 0) {
        startValue = from;
        endValue = to;
        timer = -delay;
    }

    /// Moves the count on by the frame's time; none while it has not yet begun.
    std::optional<int> Step(double seconds) {
        timer += seconds;
        if (timer <= 0)
            return std::nullopt;
        return int(std::floor(startValue + (endValue - startValue) * std::min(2 * timer, 1.0)));
    }

    int startValue = 0;
    int endValue = 0;
    /// Seconds since the count began; below 0 while it waits.
    double timer = 0;
};

} // namespace UI
