#include "server/game/Connection.h"

#include "server/base/Messages.h"
#include "server/game/Turns.h"

using namespace std::chrono_literals;

namespace Server {
namespace {

constexpr int MaxFrameBytes = 64 << 10;
/// A frame's header before its text: length and mask.
constexpr int MaxHeaderBytes = 14;
constexpr int MaxUnsentBytes = 4 << 20;
/// A running client pings every two seconds, and one that was paused for longer than this reconnects.
constexpr auto MaxSilence = 5min;
constexpr auto MaxTimeToClose = 5s;
/// A client may save its allowance of requests for this long, and then make them in a burst.
constexpr int SavedSeconds = 3;

} // namespace

Connection::Connection(QWebSocket* socket, Turns& turns, QObject* parent)
    : QObject(parent), From(socket->peerAddress()), Reached(socket->localAddress()), _socket(socket),
      _turns(turns), _allowance(SavedSeconds * _turns.RequestsPerSecond), _earnedUntil(_turns.Clock()) {
    _socket->setParent(this);
    Speaks = LanguageAccepted(_socket->request().rawHeader("Accept-Language"));
    _socket->setMaxAllowedIncomingFrameSize(MaxFrameBytes);
    _socket->setMaxAllowedIncomingMessageSize(MaxFrameBytes);
    // Qt hands on every frame that it has read before anything else runs, so a flood read whole would hold
    // up the other connections for as long as it takes to refuse it. One read takes at most one full frame.
    _socket->setReadBufferSize(MaxFrameBytes + MaxHeaderBytes);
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
    if (type == "Ping") {
        Send({{"T", "Pong"}, {"P", frame["P"]}});
    } else if (type == "Push" || ((type == "Req" || type == "Resp") && frame["ID"].IsNumber())) {
        if (Allowed()) {
            _waiting.push_back(frame);
            if (_waiting.size() == 1)
                _turns.Add(*this);
        } else if (type == "Req") {
            Send({{"T", "Resp"}, {"ID", frame["ID"]}, {"E", Messages::TooManyRequests.In(Speaks)}});
        }
    } else if (type != "Pong" && type != "Resp") {
        Close(QWebSocketProtocol::CloseCodeProtocolError);
    }
}

bool Connection::HandOn(int count) {
    for (; count > 0 && !_waiting.empty() && !_closing; --count) {
        const JObject frame = _waiting.front();
        _waiting.pop_front();
        _turns.Serve(*this, frame);
    }
    return !_waiting.empty() && !_closing;
}

// The clock may go back: then nothing is earned until it has come forward again.
bool Connection::Allowed() {
    const qint64 now = _turns.Clock();
    const int perSecond = _turns.RequestsPerSecond;
    if (now > _earnedUntil)
        _allowance = std::min<double>(_allowance + (now - _earnedUntil) * perSecond / 1000.0,
                                      SavedSeconds * perSecond);
    _earnedUntil = now;
    if (_allowance < 1)
        return false;
    --_allowance;
    return true;
}

void Connection::Close(QWebSocketProtocol::CloseCode code) {
    _closing = true;
    PlayerId = 0;
    _silence.start(MaxTimeToClose);
    _socket->close(code);
}

// At once: a socket that is only closed waits to send what it holds, for ever when the client never reads.
void Connection::Drop() {
    _closing = true;
    PlayerId = 0;
    _socket->abort();
    deleteLater();
}

} // namespace Server
