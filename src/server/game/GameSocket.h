#pragma once

#include "server/ServerOptions.h"
#include "server/game/Call.h"
#include "server/game/Handshakes.h"
#include "server/game/Robots.h"
#include "server/game/Turns.h"

#include <QTcpServer>

namespace Server {

/// The game's WebSocket service: accepts clients and runs their requests, one at a time. It also keeps
/// the desks moving between requests: their countdowns, clocks and robots. It asks the clients nothing,
/// so an answer from one is dropped.
class GameSocket : public QObject {
public:
    GameSocket(World& world, std::unique_ptr<QTcpServer> listener, const ServerOptions& options);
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
    Turns _turns;
    Handshakes _handshakes;
    QTimer _ticker;
    /// When the stalls were last looked at for being taken back, on the wall clock.
    qint64 _stallsLookedAt = 0;
    Robots _robots{_world, [this](Outbox& out) { Deliver(out); }};
};

} // namespace Server
