/*
 * Runs copies of the test program as child processes and gives those copies their own side of the
 * talk. The server's addresses, the cue folder and the data folder go down as environment
 * variables, cues follow as empty files, and reports come back as marked lines of output. A test's
 * own client keeps running frames in `Await` while it waits for a report or for a copy to end.
 */
#include "journeys/ClientProgram.h"

#include "journeys/ServerProgram.h"
#include "support/Test.h"
#include "toolkit/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <stdexcept>

namespace Testing {

namespace {

/// Longer than the slowest start of a copy under the sanitizers, on a busy machine.
constexpr int PatienceSeconds = 180;
constexpr char ReportMark[] = "journey> ";

QString CueFile(const QString& cues, const QString& cue) {
    return QDir(cues).filePath(cue);
}

} // namespace

void Await(const std::function<bool()>& condition, const std::string& what) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.hasExpired(PatienceSeconds * 1000))
            throw std::runtime_error("Waited in vain for " + what);
        // Sleeps in real time as well, because the condition depends on another process that needs
        // the processor to get on.
        QThread::msleep(4);
        Test::Step(4);
    }
}

ClientProgram::ClientProgram(const ServerProgram& server, const QString& cues, const QString& suite)
    : _suite(suite) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XQ_JOURNEY_SERVER", server.socketUrl);
    environment.insert("XQ_JOURNEY_SERVICES", server.servicesUrl);
    environment.insert("XQ_JOURNEY_CUES", cues);
    environment.insert("XQ_JOURNEY_DATA", _data.path());
    setProcessEnvironment(environment);
    setProcessChannelMode(MergedChannels);
}

void ClientProgram::Run(const QString& role) {
    // A key reported in an earlier run must not satisfy `Report` in this one. The output is kept,
    // so a failure shows every run so far.
    _reports.clear();
    _output += "--- " + role + "\n";
    start(QCoreApplication::applicationFilePath(),
          {"--gtest_also_run_disabled_tests", "--gtest_filter=" + _suite + ".DISABLED_" + role});
}

void ClientProgram::Kill() {
    kill();
    // Collects the ended process, so that the same object can be started again by `Run`.
    waitForFinished();
    Read();
}

QString ClientProgram::Report(const QString& key) {
    // `Read` is called for its effect alone. The wait ends on the key or on the copy's end,
    // whichever comes first.
    Await([&] { return Read() || _reports.contains(key) || state() == NotRunning; },
          "a report of " + key.toStdString());
    Read();
    if (!_reports.contains(key))
        throw std::runtime_error(("Ended without reporting " + key + ":\n" + _output).toStdString());
    return _reports[key];
}

void ClientProgram::ExpectSuccess() {
    Await([&] { return Read() || state() == NotRunning; }, "the end of a client");
    Read();
    EXPECT_TRUE(exitStatus() == NormalExit && exitCode() == 0) << _output.toStdString();
}

bool ClientProgram::Read() {
    while (canReadLine()) {
        const QString line = QString::fromUtf8(readLine());
        _output += line;
        if (line.startsWith(ReportMark)) {
            // "journey> a=b=c" is stored as key "a" with value "b=c"; a repeated key keeps its
            // latest value.
            const QString report = line.mid(int(strlen(ReportMark))).trimmed();
            _reports[report.section('=', 0, 0)] = report.section('=', 1);
        }
    }
    return false;
}

void Cue(const QString& cues, const QString& cue) {
    QFile file(CueFile(cues, cue));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("Cannot leave the cue " + cue.toStdString());
}

namespace Copy {

Launch OnTheServer(bool tv, const QString& language) {
    Toolkit::Files::SetDataFolder(qEnvironmentVariable("XQ_JOURNEY_DATA"));
    return {.options = {.tv = tv,
                        .server = qEnvironmentVariable("XQ_JOURNEY_SERVER"),
                        .services = qEnvironmentVariable("XQ_JOURNEY_SERVICES")},
            .language = language};
}

void AwaitCue(const QString& cue) {
    const QString file = CueFile(qEnvironmentVariable("XQ_JOURNEY_CUES"), cue);
    Await([&] { return QFile::exists(file); }, "the cue " + cue.toStdString());
}

void Report(const QString& key, const QString& value) {
    std::printf("%s%s=%s\n", ReportMark, qUtf8Printable(key), qUtf8Printable(value));
    // Output to a pipe is buffered in blocks, so without the flush the waiting parent might see
    // nothing until the copy ends.
    std::fflush(stdout);
}

} // namespace Copy

} // namespace Testing
