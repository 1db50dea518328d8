#pragma once

#include "framework/json/Json.h"
#include "server/base/Language.h"

#include <QTimer>
#include <QWebSocket>

#include <functional>

namespace Server {

/// One client's WebSocket. It answers pings, hands on well-formed requests and answers, and closes on
/// anything else.
/// It deletes itself once the socket has closed.
class Connection : public QObject {
public:
    using RequestHandler = std::function<void(Connection&, const JObject& frame)>;

    Connection(QWebSocket* socket, RequestHandler onRequest, QObject* parent);
    ~Connection() override;

    void Send(const JObject& frame);
    /// Tells the client why, and closes.
    void Kill(const Message& reason);

    /// Who is logged in here; 0 for nobody.
    int PlayerId = 0;
    Language Speaks = Language::en;

private:
    void Receive(const QString& text);
    void Close(QWebSocketProtocol::CloseCode code);
    void Drop();

    QWebSocket* _socket;
    RequestHandler _onRequest;
    QTimer _silence;
    bool _closing = false;
};

} // namespace Server
