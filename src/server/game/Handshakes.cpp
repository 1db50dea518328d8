/*
 * Holds each TCP connection from its arrival until its WebSocket is ready, it closes, or its time
 * runs out. Begin lists the socket before handing it to the WebSocket server, and Finish takes it
 * off the list before passing it on, so the time limit touches only those still listed.
 */
#include "server/game/Handshakes.h"

#include <QTimer>
#include <QWebSocket>

namespace Server {
namespace {

constexpr int MaxWaiting = 64;
constexpr int MaxWaitingFromOneAddress = 8;

} // namespace

Handshakes::Handshakes(std::chrono::milliseconds timeLimit, std::function<void(QWebSocket*)> onFinished)
    : _timeLimit(timeLimit), _onFinished(std::move(onFinished)) {
    connect(&_server, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* socket = _server.nextPendingConnection())
            Finish(socket);
    });
}

// A crowd from many addresses pushes out the oldest, which is the likeliest to be a stranger's that never
// finishes: a client's own handshake takes a moment.
void Handshakes::Begin(QTcpSocket* socket) {
    // Closed sockets go first: they must not count towards the limits, and the oldest entry is
    // dereferenced below.
    std::erase_if(_waiting, [](const Waiting& waiting) { return !waiting.Socket; });
    const QHostAddress from = socket->peerAddress();
    const auto fromThere = std::count_if(_waiting.begin(), _waiting.end(),
                                         [&](const Waiting& waiting) { return waiting.From == from; });
    if (fromThere >= MaxWaitingFromOneAddress) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (_waiting.size() >= MaxWaiting) {
        _waiting.front().Socket->abort();
        _waiting.pop_front();
    }

    _waiting.push_back({socket, from, socket->peerPort()});
    // The socket is the timer's context, so the timer is dropped when the socket is deleted.
    QTimer::singleShot(_timeLimit, Qt::PreciseTimer, socket, [this, socket] {
        if (IsWaiting(socket))
            socket->abort();
    });
    _server.handleConnection(socket);
}

void Handshakes::Finish(QWebSocket* socket) {
    // A QWebSocket does not give out its TCP socket, so address and port together find the entry.
    std::erase_if(_waiting, [&](const Waiting& waiting) {
        return waiting.From == socket->peerAddress() && waiting.Port == socket->peerPort();
    });
    _onFinished(socket);
}

bool Handshakes::IsWaiting(const QTcpSocket* socket) const {
    return std::any_of(_waiting.begin(), _waiting.end(),
                       [&](const Waiting& waiting) { return waiting.Socket == socket; });
}

} // namespace Server
