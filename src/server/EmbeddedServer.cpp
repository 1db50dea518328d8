#include "server/EmbeddedServer.h"

#include "server/LocalServer.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>

#include <openssl/crypto.h>

#include <future>

namespace Server {

EmbeddedServer::EmbeddedServer(const QString& dataFolder, WallClock clock)
    : EmbeddedServer(ServerOptions{dataFolder, std::move(clock)}) {}

EmbeddedServer::EmbeddedServer(const ServerOptions& options) {
    std::promise<void> promise;
    std::future<void> started = promise.get_future();
    _thread.reset(QThread::create([this, options, promise = std::move(promise)]() mutable {
        // The thread's own share of OpenSSL is freed only once the thread has really ended, which may be
        // after the program has already shut OpenSSL down, since `wait` returns a little earlier.
        const auto releaseOpenSsl = qScopeGuard(OPENSSL_thread_stop);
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
