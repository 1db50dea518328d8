/*
 * Plays the game server over a real loopback socket. A plain TCP listener takes each connection
 * and, by `door`, passes it to a WebSocket server that does not listen itself, or cuts it, leaves
 * it silent or answers it with a plain 404. An arriving frame is recorded first; a request is then
 * answered from the echoes, else from the scripts, else refused. It all runs from Qt's events on
 * the test's thread, so replies go out only while the test steps or waits.
 */
#include "support/ScriptedServer.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QWebSocket>

namespace Testing {

namespace {

// A result of none leaves "P" out of the reply altogether, rather than sending a null.
JObject Success(const JToken& result) {
    return result.IsNone() ? JObject() : JObject{{"P", result}};
}

} // namespace

ScriptedServer::ScriptedServer() {
    _listener.setProxy(QNetworkProxy::NoProxy);
    if (!_listener.listen(QHostAddress::LocalHost))
        throw std::runtime_error(_listener.errorString().toStdString());

    QObject::connect(&_listener, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* connection = _listener.nextPendingConnection())
            Admit(connection);
    });
    QObject::connect(&_server, &QWebSocketServer::newConnection, [this] {
        // The newest connection takes over `_socket`, so sends go to it alone, while frames from
        // an older one are still recorded.
        _socket = _server.nextPendingConnection();
        _socket->setParent(&_server);
        QObject::connect(_socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { Receive(JToken::Parse(text).AsObject()); });
    });
}

QString ScriptedServer::Url() const {
    return "ws://127.0.0.1:" + QString::number(_listener.serverPort());
}

void ScriptedServer::Answer(const QString& action, const JToken& result) {
    // `Receive` looks at the echoes first, so one left here would hide the new script.
    _echoes.remove(action);
    _scripts[action] = Success(result);
}

void ScriptedServer::AnswerLogins(const JObject& reply) {
    for (const char* action : {"User.Login", "User.Online", "User.Reconnect"})
        Answer(action, reply);
    Answer("User.MergeLocalItem", JObject());
}

void ScriptedServer::Refuse(const QString& action, const QString& error) {
    _echoes.remove(action);
    _scripts[action] = JObject{{"E", error}};
}

void ScriptedServer::Send(const QString& text) {
    _socket->sendTextMessage(text);
    _socket->flush();
}

void ScriptedServer::Reply(const JObject& request, const JToken& result) {
    Respond(request, Success(result));
}

void ScriptedServer::Drop() {
    _socket->abort();
}

std::vector<JObject> ScriptedServer::Frames(const QString& typeOrAction) const {
    std::vector<JObject> found;
    std::ranges::copy_if(_frames, std::back_inserter(found), [&](const JObject& frame) {
        return frame["T"].OptString() == typeOrAction || frame["A"].OptString() == typeOrAction;
    });
    return found;
}

JObject ScriptedServer::LastSent(const QString& action) const {
    const std::vector<JObject> frames = Frames(action);
    return frames.empty() ? JObject() : frames.back()["P"].OptObject();
}

JObject ScriptedServer::PushFrame(const QString& action, const JToken& param) {
    JObject frame{{"T", "Push"}, {"ID", 0}, {"A", action}};
    if (!param.IsNone())
        frame["P"] = param;
    return frame;
}

QStringList ScriptedServer::Actions() const {
    QStringList actions;
    for (const JObject& frame : _frames) {
        if (frame.ContainsKey("A"))
            actions.append(frame["A"].AsString());
    }
    return actions;
}

void ScriptedServer::Admit(QTcpSocket* connection) {
    ++attempts;
    switch (door) {
    case Door::Open:
        _server.handleConnection(connection);
        break;
    case Door::Slammed:
        connection->abort();
        break;
    // The connection stays open without a word, so the client must give up by its own time-out.
    case Door::NoHandshake:
        break;
    case Door::NotWebSocket:
        connection->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        break;
    }
}

void ScriptedServer::Receive(const JObject& frame) {
    _frames.push_back(frame);
    const QString type = frame["T"].AsString();
    if (type == "Ping" && answersPings)
        Send(JObject{{"T", "Pong"}, {"P", frame["P"]}});
    if (type != "Req")
        return;
    // The refusal stands in only for an action without an entry. An entry of none, left by
    // `Ignore`, counts as false here and gets no reply.
    if (_echoes.contains(frame["A"].AsString()))
        Respond(frame, Success(frame["P"]));
    else if (const auto members = _scripts.value(frame["A"].AsString(), JObject{{"E", "No such action"}}))
        Respond(frame, *members);
}

void ScriptedServer::Respond(const JObject& request, const JObject& members) {
    // The request's ID goes back with the reply, so that the client can match the two.
    Send(JObject{{"T", "Resp"}, {"ID", request["ID"]}}.Merge(members));
}

} // namespace Testing
