#pragma once

#include "framework/json/Json.h"

#include <QHash>
#include <QWebSocket>

#include <map>
#include <vector>

namespace Testing {

/// Another player of a server, whom the test speaks for frame by frame over a socket of its own.
class SocketPlayer {
public:
    /// Connects, and comes in as the visitor of that device.
    SocketPlayer(const QString& url, const QString& device);

    /// The result of the answer; an error throws, which fails the test.
    JToken Ask(const QString& action, const JObject& params = {});
    /// The first push of that action that has not been taken yet, once it has come.
    JObject Take(const QString& action);
    /// The pushes of that action so far, taken or not.
    std::vector<JObject> Pushed(const QString& action) const;
    bool HasPushed(const QString& action) const { return !Pushed(action).empty(); }

private:
    void Receive(const JObject& frame);

    QWebSocket _socket;
    std::vector<JObject> _pushes;
    std::map<int, JObject> _replies;
    QHash<QString, size_t> _taken;
    int _lastId = 0;
};

} // namespace Testing
