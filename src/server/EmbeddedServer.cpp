#include "server/EmbeddedServer.h"

#include "server/LocalServer.h"

#include <QEventLoop>
#include <QThread>

#include <future>

namespace Server {

EmbeddedServer::EmbeddedServer(const QString& dataFolder, WallClock clock)
    : EmbeddedServer(ServerOptions{dataFolder, std::move(clock)}) {}

EmbeddedServer::EmbeddedServer(const ServerOptions& options) {
    std::promise<void> promise;
    std::future<void> started = promise.get_future();
    _thread.reset(QThread::create([this, options, promise = std::move(promise)]() mutable {
        std::optional<LocalServer> server;
        try {
            server.emplace(options);
        } catch (...) {
            return promise.set_exception(std::current_exception());
        }
        _socketUrl = server->SocketUrl();
        _servicesUrl = server->ServicesUrl();
        promise.set_value();
        QEventLoop().exec();
    }));
    _thread->setObjectName("server");
    _thread->start();

    try {
        started.get();
    } catch (...) {
        _thread->wait();
        throw;
    }
}

EmbeddedServer::~EmbeddedServer() {
    _thread->quit();
    _thread->wait();
}

} // namespace Server
