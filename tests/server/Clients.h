#pragma once

#include "framework/json/Json.h"

#include <QTcpSocket>
#include <QWebSocket>

#include <deque>

/// Runs the event loop until the condition holds. Throws when it never does.
void WaitUntil(const std::function<bool()>& condition);

/// Speaks the game's protocol over a real WebSocket, waiting for each answer.
class GameClient {
public:
    /// `language`, when given, is the handshake's Accept-Language.
    explicit GameClient(const QString& url, const QString& language = {});

    JObject NextFrame();
    /// The first push or server request of that action, once it has come; others stay queued.
    JObject Pushed(const QString& action);
    bool HasPushed(const QString& action) const;
    /// How many frames have come that the test has not read.
    int Unread() const { return static_cast<int>(_frames.size()); }
    /// The whole reply frame.
    JObject Request(const QString& action, const JToken& params = JObject());
    /// The result; an error fails the test.
    JToken Ask(const QString& action, const JObject& params = {});
    /// The error text; empty on success.
    QString ErrorOf(const QString& action, const JObject& params = {});
    /// Keeps the reply in `Login`.
    JToken LogIn(const QString& action, const JObject& params);
    JObject ReconnectParams() const { return {{"id", Login["id"]}, {"token", Login["token"]}}; }
    /// How many of an item the server holds for this player.
    int Amount(int item);
    void WaitUntilClosed();

    QWebSocket Socket;
    JToken Login;

private:
    JObject Take(const std::function<bool(const JObject&)>& wanted);

    std::deque<JObject> _frames;
    int _lastId = 0;
};

/// A connection to the game socket that has sent nothing yet, from a loopback address of its choice.
std::unique_ptr<QTcpSocket> RawConnection(const QString& url, const QString& from = "127.0.0.1");
/// Sends a WebSocket handshake. True when the server takes it, false when it closes the connection.
bool Handshake(QTcpSocket& socket);
bool IsClosed(const QTcpSocket& socket);

struct WebReply {
    int Status;
    QString Text;

    JToken Json() const { return JToken::Parse(Text); }
};

/// Makes real HTTP requests, waiting for each answer and following redirects.
struct WebClient {
    WebReply Get(const QString& path) const;
    WebReply Form(const QString& path, const JObject& fields) const;
    /// Posts bytes that claim to be deflated JSON.
    WebReply PostDeflated(const QString& path, const QByteArray& body) const;
    /// Calls the platform service the way the game does.
    WebReply Api(const QString& path, const JObject& params) const;

    QString BaseUrl;
    QByteArray AcceptLanguage;
};

QByteArray RawDeflate(const QByteArray& bytes);
