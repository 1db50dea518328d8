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
    if (servicesUrl.isEmpty())
        throw std::runtime_error("The server did not start: " + line.toStdString());
}

void ServerProgram::Kill() {
    if (processId() > 0)
        ::kill(processId(), SIGKILL);
    waitForFinished();
}

} // namespace Testing
