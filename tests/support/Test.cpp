/*
 * Gives each test its own small world and steps it. The constructor routes Qt's log into shared
 * lists, then sets the data folder, the random seed and the wall clock; the destructor turns each
 * warning or error that nobody excused into a failure. `Step` moves the clock, then the frame
 * loop, then Qt's events, and the other ways to pass time are built on it.
 */
#include "support/Test.h"

#include "toolkit/Files.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Random.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <mutex>

namespace Testing {

namespace {

constexpr int patienceMillis = 30'000;

// The local server logs from its own thread.
std::mutex logMutex;
QStringList loggedLines;
QStringList loggedErrors;

void Capture(QtMsgType level, const QMessageLogContext&, const QString& line) {
    // Qt ends the process after a fatal message, so the captured lines would never be reported.
    if (level == QtFatalMsg)
        std::cerr << line.toStdString() << std::endl;

    const std::scoped_lock lock(logMutex);
    loggedLines.append(line);
    if (level != QtDebugMsg && level != QtInfoMsg)
        loggedErrors.append(line);
}

qsizetype Excuse(const QString& text) {
    const std::scoped_lock lock(logMutex);
    return loggedErrors.removeIf([&](const QString& line) { return line.contains(text); });
}

} // namespace

Test::Test() {
    qInstallMessageHandler(Capture);
    Toolkit::Files::SetDataFolder(_dataFolder.path());
    Toolkit::Random().seed(1);
    VirtualClock::Get().SetUnixSeconds(StartSecond);
}

Test::~Test() {
    // Work ends and deferred deletions run while the handler is still installed, so what they log
    // counts too.
    EndOwnedWork();
    Toolkit::FrameLoop::FreeDestroyed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(nullptr);

    for (const QString& text : _allowedErrors)
        Excuse(text);
    // The exchange also empties the list, so the next test does not inherit these lines.
    for (const QString& line : std::exchange(loggedErrors, {}))
        ADD_FAILURE() << "Unexpected in the log: " << line.toStdString();
    loggedLines.clear();
}

void Test::Step(qint64 millis) {
    VirtualClock::Get().Advance(millis);
    Toolkit::FrameLoop::Step();
    QCoreApplication::processEvents();
    // `processEvents` leaves deferred deletions queued when no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Test::StepFrames(int frames) {
    while (frames-- > 0)
        Step();
}

void Test::Advance(double seconds) {
    // The last step takes what is left: 0.05 s runs as 20, 20 and 10 ms.
    for (qint64 left = qRound64(seconds * 1000); left > 0; left -= FrameMillis)
        Step(std::min<qint64>(left, FrameMillis));
}

void Test::WaitUntil(const std::function<bool()>& condition, std::source_location caller) {
    constexpr int stepMillis = 4;
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.hasExpired(patienceMillis))
            throw std::runtime_error(std::string("Waited in vain at ") + caller.file_name() + ":" +
                                     std::to_string(caller.line()));
        QThread::msleep(stepMillis);
        Step(stepMillis);
    }
}

QStringList Test::LogLines() const {
    const std::scoped_lock lock(logMutex);
    return loggedLines;
}

void Test::ExpectLoggedError(const QString& text, std::source_location caller) {
    if (Excuse(text) == 0)
        ADD_FAILURE_AT(caller.file_name(), int(caller.line())) << "Not in the log: " << text.toStdString();
}

void Test::AllowLoggedError(const QString& text) {
    _allowedErrors.append(text);
}

} // namespace Testing
