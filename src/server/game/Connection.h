#pragma once

#include "framework/json/Json.h"
#include "server/base/Language.h"

#include <QTimer>
#include <QWebSocket>

#include <deque>
#include <functional>

namespace Server {

class Turns;

/// One client's WebSocket. It answers pings, keeps well-formed requests and answers for their turn, and
/// closes on anything else. A request beyond the client's allowance is answered with an error at once.
/// It deletes itself once the socket has closed.
class Connection : public QObject {
public:
    using RequestHandler = std::function<void(Connection&, const JObject& frame)>;

    Connection(QWebSocket* socket, Turns& turns, QObject* parent);
    ~Connection() override;

    void Send(const JObject& frame);
    /// Tells the client why, and closes.
    void Kill(const Message& reason);
    /// Serves up to `count` of the frames that wait, in the order they came. True when more are left.
    bool HandOn(int count);

    /// The client's address.
    const QHostAddress From;
    /// Our address by which the client reached us.
    const QHostAddress Reached;
    /// Who is logged in here; 0 for nobody.
    int PlayerId = 0;
    Language Speaks = Language::en;

private:
    void Receive(const QString& text);
    /// Whether the client may make one more request now.
    bool Allowed();
    void Close(QWebSocketProtocol::CloseCode code);
    void Drop();

    QWebSocket* _socket;
    Turns& _turns;
    std::deque<JObject> _waiting;
    /// Requests that the client may still make; it earns more as time passes.
    double _allowance;
    qint64 _earnedUntil;
    QTimer _silence;
    bool _closing = false;
};

} // namespace Server
