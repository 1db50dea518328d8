/*
 * Speaks to the server in JSON frames over a WebSocket. Receive sorts what comes in, replies by
 * their ID and pushes in order of arrival, while Ask and Take wait until the entry they need is
 * there. Frames of another type are dropped.
 */
#include "journeys/SocketPlayer.h"

#include "support/Test.h"

namespace Testing {

SocketPlayer::SocketPlayer(const QString& url, const QString& device) {
    // Connected before the socket opens, so that no early frame is missed.
    QObject::connect(&_socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { Receive(JToken::Parse(text).AsObject()); });
    _socket.open(QUrl(url));
    Test::WaitUntil([this] { return _socket.state() == QAbstractSocket::ConnectedState; });
    Ask("User.Online", JObject{{"udid", device}});
}

void SocketPlayer::Receive(const JObject& frame) {
    const QString type = frame["T"].OptString();
    if (type == "Resp")
        _replies[frame["ID"].OptInt()] = frame;
    else if (type == "Push")
        _pushes.push_back(frame);
}

JToken SocketPlayer::Ask(const QString& action, const JObject& params) {
    const int id = ++_lastId;
    _socket.sendTextMessage(JObject{{"T", "Req"}, {"ID", id}, {"A", action}, {"P", params}}.ToString());
    Test::WaitUntil([&] { return _replies.contains(id); });
    // Extracting removes the reply, so the map holds only those not yet collected.
    const JObject reply = _replies.extract(id).mapped();
    if (reply.ContainsKey("E"))
        throw std::runtime_error((action + " was refused: " + reply["E"].ToString()).toStdString());
    return reply["P"];
}

JObject SocketPlayer::Take(const QString& action) {
    // Counts the pushes of this action already handed out, starting at 0. After two takes it waits
    // for a third push and returns index 2.
    size_t& taken = _taken[action];
    Test::WaitUntil([&] { return Pushed(action).size() > taken; });
    return Pushed(action)[taken++];
}

std::vector<JObject> SocketPlayer::Pushed(const QString& action) const {
    std::vector<JObject> found;
    for (const JObject& push : _pushes)
        if (push["A"].OptString() == action)
            found.push_back(push);
    return found;
}

} // namespace Testing
