#pragma once

#include "server/game/GameSocket.h"
#include "server/http/HttpServer.h"

#include <QLockFile>

namespace Server {

/// The whole server, living on the thread that makes it: the game socket and the HTTP services over one
/// data folder. EmbeddedServer gives it that thread.
class LocalServer {
public:
    /// Throws std::runtime_error with one line for the user when it cannot start.
    explicit LocalServer(const ServerOptions& options);

    QString SocketUrl() const { return _socketUrl; }
    QString ServicesUrl() const { return _servicesUrl; }

private:
    std::unique_ptr<QLockFile> _lock;
    World _world;
    std::optional<GameSocket> _game;
    std::optional<HttpServer> _http;
    QString _socketUrl;
    QString _servicesUrl;
};

} // namespace Server
