/*
 * Starts a server over one data folder, in an order that matters. The folder is locked before the
 * world opens in it, and both ports are bound before the services are built, since the addresses
 * and the web pages need the real port numbers. Any failure here leaves as an exception carrying
 * one line of text.
 */
#include "server/LocalServer.h"

#include "server/base/Address.h"
#include "server/http/Services.h"
#include "server/model/Activities.h"

#include <QDir>
#include <QNetworkProxy>

namespace Server {
namespace {

[[noreturn]] void Fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

std::unique_ptr<QLockFile> ClaimFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder))
            Fail(QString("Cannot create the data folder %1").arg(folder));
        // Only a folder made here is narrowed to its owner; an existing one keeps its permissions.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    auto lock = std::make_unique<QLockFile>(folder + "/server.lock");
    // Age says nothing here; the lock of a process that has died is still recognised and taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock()) {
        // LockFailedError means that another process holds the lock; other errors are reported as
        // a folder that cannot be written.
        Fail(lock->error() == QLockFile::LockFailedError
                 ? QString("The data folder %1 is in use by another server").arg(folder)
                 : QString("Cannot write to the data folder %1").arg(folder));
    }
    return lock;
}

quint16 Listen(Listener& listener, const QHostAddress& address, quint16 port) {
    // Without this, a proxy set for the application could be applied to the listening socket.
    listener.setProxy(QNetworkProxy::NoProxy);
    if (!listener.Listen(address, port))
        Fail(QString("Cannot listen on %1 port %2: %3")
                 .arg(address.toString())
                 .arg(port)
                 .arg(listener.errorString()));
    return listener.serverPort();
}

} // namespace

// The lock is declared before the world, so it is taken first and released last.
LocalServer::LocalServer(const ServerOptions& options)
    : _lock(ClaimFolder(options.DataFolder)), _world(options.DataFolder, options.Clock) {
    auto gameListener = std::make_unique<Listener>();
    auto httpListener = HttpServer::NewListener();
    const quint16 gamePort = Listen(*gameListener, options.Address, options.Port);
    // Port 8000 puts HTTP on 8001. With 0, each listener gets a free port of its own, and the two
    // need not be neighbours.
    const quint16 httpPort = Listen(*httpListener, options.Address, options.Port == 0 ? 0 : options.Port + 1);
    _socketUrl = Address("ws", options.Address.toString(), gamePort);
    _servicesUrl = Address("http", options.Address.toString(), httpPort);

    // Set before the game socket exists, because its requests build service addresses from this
    // port.
    _world.ServicesPort = httpPort;
    Activities(_world).LoadBuiltInOnce();
    _game.emplace(_world, std::move(gameListener), options);
    _http.emplace(_world, std::move(httpListener));
    AddPlatformService(*_http);
    AddOrderService(*_http);
    AddAccountService(*_http);
    AddWebPages(*_http, gamePort);
    AddRewardServices(*_http);
}

} // namespace Server
