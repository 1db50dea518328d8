#pragma once

#include <QHostAddress>

#include <chrono>
#include <functional>

namespace Server {

/// Unix time in milliseconds. It is called on the server's thread.
using WallClock = std::function<qint64()>;

/// Where a server keeps its state and where it listens.
struct ServerOptions {
    QString DataFolder;
    /// The system's clock when empty.
    WallClock Clock = {};
    QHostAddress Address = QHostAddress::LocalHost;
    /// The game socket's port, with the HTTP services on the next one. 0 takes any two free ports.
    quint16 Port = 0;
    /// How long a client may take over its WebSocket handshake.
    std::chrono::milliseconds HandshakeTime = std::chrono::seconds(10);
    /// How many requests one connection may make in a second, on average.
    int RequestsPerSecond = 20;
};

} // namespace Server
