#pragma once

#include "server/ServerOptions.h"

#include <memory>

class QThread;

namespace Server {

/// Runs the server on a thread of its own for as long as this object lives. It needs a QCoreApplication,
/// but no event loop on the caller's thread.
///
/// The constructors return once it listens, or throw std::runtime_error with one line for the user.
class EmbeddedServer {
public:
    /// On loopback, on free ports. The folder is created when it is missing.
    explicit EmbeddedServer(const QString& dataFolder, WallClock clock = {});
    explicit EmbeddedServer(const ServerOptions& options);
    ~EmbeddedServer();

    /// "ws://127.0.0.1:port": the game socket.
    QString SocketUrl() const { return _socketUrl; }
    /// "http://127.0.0.1:port": the platform service, the account service and their pages.
    QString ServicesUrl() const { return _servicesUrl; }

private:
    std::unique_ptr<QThread> _thread;
    QString _socketUrl;
    QString _servicesUrl;
};

} // namespace Server
