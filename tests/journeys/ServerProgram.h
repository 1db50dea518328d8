#pragma once

#include <QProcess>

namespace Testing {

/// The real xiangqi-server, on a data folder that outlives it.
class ServerProgram : public QProcess {
public:
    explicit ServerProgram(const QString& folder);
    ~ServerProgram() override { Kill(); }

    /// Waits for the line that the server prints when it is ready, and reads its addresses from it.
    void WaitUntilListening();
    void Kill();
    /// Runs an operator's command, such as {"--advance-clock", "1"}, on the folder of a server that may be
    /// running. Gives what it printed; a failure throws, which fails the test.
    static QString Operate(const QString& folder, const QStringList& command);

    QString socketUrl;
    QString servicesUrl;
};

} // namespace Testing
