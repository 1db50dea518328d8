#pragma once

#include "server/game/Call.h"

#include <QTcpServer>
#include <QWebSocketServer>

namespace Server {

/// The game's WebSocket service: accepts clients and runs their requests, one at a time.
class GameSocket : public QObject {
public:
    GameSocket(World& world, std::unique_ptr<QTcpServer> listener);

private:
    void Serve(Connection& sender, const JObject& frame);
    JToken Run(const QString& name, Call& call);

    World& _world;
    QHash<QString, Action> _actions;
    Sessions _sessions;
    std::unique_ptr<QTcpServer> _listener;
    QWebSocketServer _handshakes{"Xiangqi", QWebSocketServer::NonSecureMode};
};

} // namespace Server
