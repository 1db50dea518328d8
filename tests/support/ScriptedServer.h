#pragma once

#include "framework/json/Json.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QWebSocketServer>

namespace Testing {

/// A game server that does only what the test tells it to, on a real loopback socket and the test's own
/// thread. It echoes pings, and refuses every action for which it has no script.
class ScriptedServer {
public:
    /// What becomes of a new connection.
    enum class Door { Open, Slammed, NoHandshake, NotWebSocket };

    ScriptedServer();

    QString Url() const;

    // The script of an action, which holds until the next one is given.
    void Answer(const QString& action, const JToken& result = {});
    void Refuse(const QString& action, const QString& error);
    void Ignore(const QString& action) {
        _echoes.remove(action);
        _scripts[action] = std::nullopt;
    }
    /// Answers each request of the action with its own parameters, as a store that keeps what it is sent.
    void Echo(const QString& action) { _echoes.insert(action); }
    /// Logs every player in with that reply, and merges the items of their device into an empty bag.
    void AnswerLogins(const JObject& reply);

    // These act on the latest connection.
    void Send(const QString& text);
    void Send(const JObject& frame) { Send(frame.ToString()); }
    void Reply(const JObject& request, const JToken& result = {});
    /// A push of the server's own; without `param` it carries none.
    static JObject PushFrame(const QString& action, const JToken& param = {});
    void Push(const QString& action, const JToken& param = {}) { Send(PushFrame(action, param)); }
    /// Cuts the line without a goodbye.
    void Drop();

    /// The frames received so far of that type, or requests and pushes of that action.
    std::vector<JObject> Frames(const QString& typeOrAction) const;
    int Count(const QString& typeOrAction) const { return int(Frames(typeOrAction).size()); }
    /// The parameters of the last request of that action, as sent; empty when none was.
    JObject LastSent(const QString& action) const;
    /// The actions of all requests and pushes, in order.
    QStringList Actions() const;

    Door door = Door::Open;
    bool answersPings = true;
    /// Connections made to the port, whatever became of them.
    int attempts = 0;

private:
    void Admit(QTcpSocket* connection);
    void Receive(const JObject& frame);
    void Respond(const JObject& request, const JObject& members);

    /// The members of each action's reply; none for no reply.
    QMap<QString, std::optional<JObject>> _scripts;
    QSet<QString> _echoes;
    std::vector<JObject> _frames;
    QPointer<QWebSocket> _socket;
    QTcpServer _listener;
    QWebSocketServer _server{"", QWebSocketServer::NonSecureMode};
};

} // namespace Testing
