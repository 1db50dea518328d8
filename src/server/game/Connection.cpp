#include "server/game/Connection.h"

using namespace std::chrono_literals;

namespace Server {
namespace {

constexpr int MaxFrameBytes = 64 << 10;
constexpr int MaxUnsentBytes = 4 << 20;
/// A running client pings every two seconds, and one that was paused for longer than this reconnects.
constexpr auto MaxSilence = 5min;
constexpr auto MaxTimeToClose = 5s;

} // namespace

Connection::Connection(QWebSocket* socket, RequestHandler onRequest, QObject* parent)
    : QObject(parent), _socket(socket), _onRequest(std::move(onRequest)) {
    _socket->setParent(this);
    Speaks = LanguageAccepted(_socket->request().rawHeader("Accept-Language"));
    _socket->setMaxAllowedIncomingFrameSize(MaxFrameBytes);
    _socket->setMaxAllowedIncomingMessageSize(MaxFrameBytes);
    connect(_socket, &QWebSocket::textMessageReceived, this, &Connection::Receive);
    connect(_socket, &QWebSocket::binaryMessageReceived, this,
            [this] { Close(QWebSocketProtocol::CloseCodeDatatypeNotSupported); });
    connect(_socket, &QWebSocket::disconnected, this, &Connection::Drop);
    connect(&_silence, &QTimer::timeout, this, &Connection::Drop);
    _silence.start(MaxSilence);
}

Connection::~Connection() {
    _socket->disconnect(this);
}

void Connection::Send(const JObject& frame) {
    if (_closing)
        return;
    _socket->sendTextMessage(frame.ToString());
    // A client that asks and never reads would otherwise fill our memory.
    if (_socket->bytesToWrite() > MaxUnsentBytes)
        Drop();
}

void Connection::Kill(const Message& reason) {
    Send({{"T", "Kill"}, {"R", reason.In(Speaks)}});
    Close(QWebSocketProtocol::CloseCodeNormal);
}

void Connection::Receive(const QString& text) {
    if (_closing)
        return;
    _silence.start();

    const JObject frame = JObject::OptParse(text);
    const QString type = frame["T"].OptString();
    if (type == "Ping")
        Send({{"T", "Pong"}, {"P", frame["P"]}});
    else if (type == "Push" || ((type == "Req" || type == "Resp") && frame["ID"].IsNumber()))
        _onRequest(*this, frame);
    else if (type != "Pong" && type != "Resp")
        Close(QWebSocketProtocol::CloseCodeProtocolError);
}

void Connection::Close(QWebSocketProtocol::CloseCode code) {
    _closing = true;
    PlayerId = 0;
    _silence.start(MaxTimeToClose);
    _socket->close(code);
}

void Connection::Drop() {
    _closing = true;
    PlayerId = 0;
    deleteLater();
}

} // namespace Server
