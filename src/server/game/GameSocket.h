#pragma once

#include "server/game/Call.h"
#include "server/game/Robots.h"

#include <QTcpServer>
#include <QWebSocketServer>

namespace Server {

/// The game's WebSocket service: accepts clients and runs their requests, one at a time. It also keeps
/// the desks moving between requests: their countdowns, clocks and robots. It asks the clients nothing,
/// so an answer from one is dropped.
class GameSocket : public QObject {
public:
    GameSocket(World& world, std::unique_ptr<QTcpServer> listener);
    ~GameSocket() override;

private:
    void Serve(Connection& sender, const JObject& frame);
    JToken Run(const QString& name, Call& call);
    /// Tells the players what a committed change did.
    void Deliver(Outbox& out);
    void Tick();
    void WentOffline(int player);

    World& _world;
    QHash<QString, Action> _actions;
    Sessions _sessions;
    std::unique_ptr<QTcpServer> _listener;
    QWebSocketServer _handshakes{"Xiangqi", QWebSocketServer::NonSecureMode};
    QTimer _ticker;
    Robots _robots{_world, [this](Outbox& out) { Deliver(out); }};
};

} // namespace Server
