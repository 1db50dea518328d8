#pragma once

#include "toolkit/Callback.h"

#include <QUrl>

class QWebSocket;

namespace Toolkit {

/// One WebSocket connection that carries text. It starts opening when it is made and closes, without a
/// further notice, when it is destroyed. The notices come from Qt's event loop, between frames, and must
/// not destroy the socket.
class WebSocket {
public:
    /// A longer message ends the connection, so that a peer cannot make us allocate what it likes.
    static constexpr int MaxMessageBytes = 4 * 1024 * 1024;

    struct Notices {
        Callback<> opened;
        Callback<const QString&> message;
        /// Comes once, and also when the socket never opened.
        Callback<> closed;
    };
    enum class Proxy { System, None };

    /// `language`, when given, goes to the peer as the handshake's Accept-Language.
    WebSocket(const QUrl& url, Proxy proxy, Notices notices, const QString& language = {});
    ~WebSocket();

    void Send(const QString& text);

private:
    Notices _notices;
    std::unique_ptr<QWebSocket> _socket;
};

} // namespace Toolkit
