#pragma once

#include <QDateTime>

namespace Toolkit {

/// Where time comes from. Tests put their own in its place.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the app started; never goes back.
    virtual double RunningTime() const = 0;
    /// The wall clock, in milliseconds since 1970.
    virtual qint64 UnixMillis() const = 0;
};

namespace Time {

/// `clock` must outlive its use.
void SetClock(const Clock& clock);

/// Running time in seconds.
double Now();
qint64 UnixMillis();
qint64 UnixSeconds();
/// The wall clock in the device's time zone.
QDateTime LocalNow();

} // namespace Time
} // namespace Toolkit
