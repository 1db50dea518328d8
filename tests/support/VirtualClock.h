#pragma once

#include "toolkit/Time.h"

#include <atomic>

namespace Testing {

/// The clock of every test. It moves only when told to; other threads may read it.
class VirtualClock : public Toolkit::Clock {
public:
    static VirtualClock& Get() {
        static VirtualClock clock;
        return clock;
    }

    double RunningTime() const override { return double(_runningMillis) / 1000; }
    qint64 UnixMillis() const override { return _unixMillis; }

    void Advance(qint64 millis) {
        _runningMillis += millis;
        _unixMillis += millis;
    }

    /// Sets the wall clock alone, as a user can.
    void SetUnixSeconds(qint64 seconds) { _unixMillis = seconds * 1000; }

private:
    std::atomic<qint64> _runningMillis = 0;
    std::atomic<qint64> _unixMillis = 0;
};

} // namespace Testing
