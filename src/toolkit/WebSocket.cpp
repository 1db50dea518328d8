/*
 * Turns the signals of a `QWebSocket` into notices, each called through `Guard`. The constructor
 * connects everything before it opens the socket, and the destructor drops the notices before it
 * closes it.
 */
#include "toolkit/WebSocket.h"

#include "toolkit/Guard.h"

#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QWebSocket>

namespace Toolkit {

WebSocket::WebSocket(const QUrl& url, Proxy proxy, Notices notices, const QString& language)
    : _notices(std::move(notices)), _socket(std::make_unique<QWebSocket>()) {
    // Both limits are needed, since one message can be spread over many frames.
    _socket->setMaxAllowedIncomingFrameSize(MaxMessageBytes);
    _socket->setMaxAllowedIncomingMessageSize(MaxMessageBytes);
    if (proxy == Proxy::None)
        _socket->setProxy(QNetworkProxy::NoProxy);

    QObject::connect(_socket.get(), &QWebSocket::connected, [this] { Guard(_notices.opened); });
    QObject::connect(_socket.get(), &QWebSocket::textMessageReceived,
                     [this](const QString& text) { Guard([&] { _notices.message(text); }); });

    // Depending on how far the connection had come, Qt tells of its end by either signal or by both.
    const auto ended = [this] { Guard(std::exchange(_notices, {}).closed); };
    // The first of the two signals takes all notices out, so the second finds none left and
    // `closed` is not called again.
    QObject::connect(_socket.get(), &QWebSocket::disconnected, ended);
    QObject::connect(_socket.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), ended);

    QNetworkRequest request(url);
    if (!language.isEmpty())
        request.setRawHeader("Accept-Language", language.toUtf8());
    _socket->open(request);
}

WebSocket::~WebSocket() {
    // Closing can report the end at once, and this must come first to keep that from reaching the
    // owner.
    _notices = {};
    _socket->close();
}

void WebSocket::Send(const QString& text) {
    _socket->sendTextMessage(text);
}

} // namespace Toolkit
