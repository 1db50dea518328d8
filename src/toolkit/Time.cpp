/*
 * Answers each question about time from one replaceable clock, so that running time and wall clock
 * change over together.
 */
#include "toolkit/Time.h"

#include <chrono>

namespace Toolkit::Time {

namespace {

class SystemClock : public Clock {
public:
    double RunningTime() const override {
        // The steady clock ignores changes to the device's time, so running time cannot jump or go
        // back.
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    qint64 UnixMillis() const override { return QDateTime::currentMSecsSinceEpoch(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

const SystemClock systemClock;
const Clock* current = &systemClock;

} // namespace

void SetClock(const Clock& clock) {
    current = &clock;
}

double Now() {
    return current->RunningTime();
}

qint64 UnixMillis() {
    return current->UnixMillis();
}

qint64 UnixSeconds() {
    // Drops the fraction: 1999 ms is second 1.
    return UnixMillis() / 1000;
}

QDateTime LocalNow() {
    return QDateTime::fromMSecsSinceEpoch(UnixMillis());
}

} // namespace Toolkit::Time
