#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QWebSocketServer>

#include <deque>
#include <functional>

namespace Server {

/// The connections still in their WebSocket handshake. Each has a few seconds to finish it, and only a few
/// may be in it at once, so that strangers who never finish cannot hold the server's descriptors.
class Handshakes : public QObject {
public:
    /// `onFinished` gets each WebSocket that finished its handshake.
    Handshakes(std::chrono::milliseconds timeLimit, std::function<void(QWebSocket*)> onFinished);

    /// Hands the connection over to the handshake, or closes it when its address has too many in it.
    void Begin(QTcpSocket* socket);

private:
    struct Waiting {
        QPointer<QTcpSocket> Socket;
        QHostAddress From;
        quint16 Port;
    };

    void Finish(QWebSocket* socket);
    bool IsWaiting(const QTcpSocket* socket) const;

    std::chrono::milliseconds _timeLimit;
    std::function<void(QWebSocket*)> _onFinished;
    QWebSocketServer _server{"Xiangqi", QWebSocketServer::NonSecureMode};
    /// The oldest first. One that has closed leaves a null socket behind.
    std::deque<Waiting> _waiting;
};

} // namespace Server
