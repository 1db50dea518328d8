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

    QString socketUrl;
    QString servicesUrl;
};

} // namespace Testing
