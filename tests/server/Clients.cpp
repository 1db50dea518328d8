/*
 * Drives the server from the outside, over WebSocket, HTTP or a bare TCP socket. Calls look
 * synchronous because WaitUntil runs the event loop until a condition holds. A game client's
 * socket signal appends each parsed text frame to `_frames` during such waits, and NextFrame and
 * Take remove frames from there, so replies and pushes share one queue. The HTTP calls of
 * WebClient all pass through Exchange.
 */
#include "server/Clients.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sends a GET without a body and a POST with one, even an empty one. When no HTTP answer comes,
// the status is 0 and nothing is thrown.
WebReply Exchange(const WebClient& client, const QString& path, QNetworkRequest request,
                  std::optional<QByteArray> body) {
    request.setUrl(client.BaseUrl + path);
    // Qt fills in the system's language when the header is missing, so "*" keeps the result
    // independent of the machine.
    request.setRawHeader("Accept-Language", client.AcceptLanguage.isEmpty() ? "*" : client.AcceptLanguage);
    // The manager owns the reply and dies with this call, so the result has to be copied out
    // before returning.
    QNetworkAccessManager network;
    QNetworkReply* reply = body ? network.post(request, *body) : network.get(request);
    WaitUntil([&] { return reply->isFinished(); });
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

} // namespace

// The condition runs many times, so it must bear repetition. The exception ends the test after 60
// seconds instead of letting it go on without what it waited for.
void WaitUntil(const std::function<bool()>& condition) {
    if (!QTest::qWaitFor(condition, 60'000))
        throw std::runtime_error("Waited in vain");
}

GameClient::GameClient(const QString& url, const QString& language) {
    QObject::connect(&Socket, &QWebSocket::textMessageReceived, &Socket,
                     [this](const QString& text) { _frames.push_back(JToken::Parse(text).AsObject()); });
    QNetworkRequest request{QUrl(url)};
    if (!language.isEmpty())
        request.setRawHeader("Accept-Language", language.toUtf8());
    Socket.open(request);
    // A refused handshake does not end this wait early; it throws when the time is up.
    WaitUntil([this] { return Socket.state() == QAbstractSocket::ConnectedState; });
}

JObject GameClient::NextFrame() {
    WaitUntil([this] { return !_frames.empty(); });
    const JObject frame = _frames.front();
    _frames.pop_front();
    return frame;
}

JObject GameClient::Request(const QString& action, const JToken& params) {
    // Each request gets a new ID, so a late reply to an earlier one cannot be mistaken for its
    // answer.
    Socket.sendTextMessage(JObject{{"T", "Req"}, {"ID", ++_lastId}, {"A", action}, {"P", params}}.ToString());
    // The server's own pushes and requests stay queued for the test to read.
    return Take([this](const JObject& frame) {
        return frame["T"] == JToken("Resp") && frame["ID"] == JToken(_lastId);
    });
}

JObject GameClient::Pushed(const QString& action) {
    return Take([&](const JObject& frame) { return frame["A"] == JToken(action); });
}

// Looks at the frames already queued and does not run the event loop, so false may mean that the
// push has not come yet.
bool GameClient::HasPushed(const QString& action) const {
    return std::any_of(_frames.begin(), _frames.end(),
                       [&](const JObject& frame) { return frame["A"] == JToken(action); });
}

JObject GameClient::Take(const std::function<bool(const JObject&)>& wanted) {
    std::deque<JObject>::iterator found;
    // The search starts afresh each time because a new frame invalidates deque iterators. No
    // events run between the match and the erase, so `found` stays valid.
    WaitUntil([&] {
        found = std::find_if(_frames.begin(), _frames.end(), wanted);
        return found != _frames.end();
    });
    const JObject frame = *found;
    _frames.erase(found);
    return frame;
}

JToken GameClient::Ask(const QString& action, const JObject& params) {
    const JObject reply = Request(action, params);
    EXPECT_FALSE(reply.ContainsKey("E")) << (action + ": " + reply.ToString()).toStdString();
    return reply["P"];
}

QString GameClient::ErrorOf(const QString& action, const JObject& params) {
    return Request(action, params)["E"].OptString();
}

JToken GameClient::LogIn(const QString& action, const JObject& params) {
    return Login = Ask(action, params);
}

int GameClient::Amount(int item) {
    return Ask("User.Reconnect", ReconnectParams()).Get(QString("bag.%1.amount").arg(item)).OptInt();
}

void GameClient::WaitUntilClosed() {
    WaitUntil([this] { return Socket.state() == QAbstractSocket::UnconnectedState; });
}

std::unique_ptr<QTcpSocket> RawConnection(const QString& url, const QString& from) {
    auto socket = std::make_unique<QTcpSocket>();
    // Binding before connecting sets the address the server sees; the system picks the port.
    socket->bind(QHostAddress(from));
    socket->connectToHost("127.0.0.1", QUrl(url).port());
    WaitUntil([&] { return socket->state() == QAbstractSocket::ConnectedState; });
    return socket;
}

bool Handshake(QTcpSocket& socket) {
    socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QByteArray answer;
    WaitUntil([&] {
        // The answer may come in pieces, so they are collected. Reading before the check for
        // closing keeps bytes that arrived just before the end.
        answer += socket.readAll();
        return answer.contains("\r\n\r\n") || IsClosed(socket);
    });
    return answer.startsWith("HTTP/1.1 101 ");
}

bool IsClosed(const QTcpSocket& socket) {
    return socket.state() == QAbstractSocket::UnconnectedState;
}

WebReply WebClient::Get(const QString& path) const {
    return Exchange(*this, path, QNetworkRequest(), std::nullopt);
}

WebReply WebClient::Form(const QString& path, const JObject& fields) const {
    QByteArrayList pairs;
    // Encoding turns a real plus into %2B first, so "a b+c" becomes "a+b%2Bc" and stays
    // unambiguous. Names are sent as they are.
    for (const JToken field : fields)
        pairs << field.Name().toUtf8() + '=' + QUrl::toPercentEncoding(field.ToString()).replace("%20", "+");
    QNetworkRequest request;
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    return Exchange(*this, path, request, pairs.join('&'));
}

WebReply WebClient::PostDeflated(const QString& path, const QByteArray& body) const {
    QNetworkRequest request;
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Content-Encoding", "deflate");
    return Exchange(*this, path, request, body);
}

WebReply WebClient::Api(const QString& path, const JObject& params) const {
    return PostDeflated(path, RawDeflate(JObject{{"P", params}}.ToString().toUtf8()));
}

// Needs at least one byte, since qCompress gives no zlib stream for empty input.
QByteArray RawDeflate(const QByteArray& bytes) {
    // Without Qt's length and zlib's header in front, and zlib's checksum behind.
    return qCompress(bytes).sliced(4 + 2).chopped(4);
}
