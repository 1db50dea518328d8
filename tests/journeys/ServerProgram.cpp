/*
 * Runs the server program as a child process and takes its two addresses from the line it prints,
 * so WaitUntilListening has to return before socketUrl or servicesUrl is used. Operate starts the
 * same program again for a single command and waits for it to end.
 */
#include "journeys/ServerProgram.h"

#include "support/Test.h"

#include <csignal>

namespace Testing {

ServerProgram::ServerProgram(const QString& folder) {
    start(XQ_SERVER_PROGRAM, {"--data-dir", folder, "--port", "0"});
}

void ServerProgram::WaitUntilListening() {
    Test::WaitUntil([this] { return canReadLine() || state() == NotRunning; });
    // "Listening: --server <socket> --services <services>"
    const QString line = QString(readLine()).trimmed();
    socketUrl = line.section(' ', 2, 2);
    servicesUrl = line.section(' ', 4, 4);
    // A server that ended without printing leaves the line empty, so this check also covers an
    // early exit.
    if (servicesUrl.isEmpty())
        throw std::runtime_error("The server did not start: " + line.toStdString());
}

void ServerProgram::Kill() {
    // Without a running process processId() is 0, and kill(0, SIGKILL) would hit the test's own
    // process group.
    if (processId() > 0)
        ::kill(processId(), SIGKILL);
    waitForFinished();
}

QString ServerProgram::Operate(const QString& folder, const QStringList& command) {
    QProcess program;
    program.start(XQ_SERVER_PROGRAM, QStringList{"--data-dir", folder} + command);
    Test::WaitUntil([&] { return program.state() == NotRunning; });
    if (program.exitStatus() != NormalExit || program.exitCode() != 0)
        throw std::runtime_error("The operator's command failed: " +
                                 program.readAllStandardError().toStdString());
    return program.readAllStandardOutput();
}

} // namespace Testing
