#pragma once

#include "support/VirtualClock.h"
#include "toolkit/Lifetime.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <functional>
#include <source_location>

/// Lets GoogleTest print a QString as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace Testing {

/// A test with an empty data folder, the virtual clock and seeded chance. It fails if a warning or an
/// error is logged, by us or by Qt, that it did not expect.
class Test : public testing::Test, public Toolkit::Owning {
public:
    /// 2026-03-04 04:00 UTC, a Wednesday, noon in UTC+8: where the wall clock starts.
    static constexpr qint64 StartSecond = 1772596800;
    static constexpr int FrameMillis = 20;

    /// Lets `millis` pass, then runs one frame and whatever Qt has queued.
    static void Step(qint64 millis = FrameMillis);
    static void StepFrames(int frames);
    /// Lets time pass frame by frame, without waiting for anything outside the frame loop.
    static void Advance(double seconds);
    /// Runs frames until `condition` holds, for what takes real time: sockets, threads, processes.
    /// The virtual clock stays behind the real one, so that a slow machine causes no time-out.
    /// Throws, which ends the test as failed, when it has not come true after half a minute.
    static void WaitUntil(const std::function<bool()>& condition,
                          std::source_location caller = std::source_location::current());

protected:
    Test();
    ~Test() override;

    /// Every line logged so far, of any level.
    QStringList LogLines() const;
    /// Fails unless a warning or error containing `text` has been logged, and excuses those that have.
    void ExpectLoggedError(const QString& text,
                           std::source_location caller = std::source_location::current());
    /// Excuses past and future ones that may or may not come, such as those of a race.
    void AllowLoggedError(const QString& text);

private:
    QTemporaryDir _dataFolder;
    QStringList _allowedErrors;
};

} // namespace Testing
