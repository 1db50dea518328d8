#pragma once

#include "server/ServerOptions.h"
#include "server/game/Call.h"
#include "server/game/Handshakes.h"
#include "server/game/Turns.h"

#include <QTcpServer>

namespace Server {

/// The game's WebSocket service: accepts clients and runs their requests, one at a time. It also keeps
/// the desks moving between requests: their countdowns, clocks and robots.
class GameSocket : public QObject {
public:
    GameSocket(World& world, std::unique_ptr<QTcpServer> listener, const ServerOptions& options);
    ~GameSocket() override;

private:
    /// A request of a robot's, waiting for the answer of the client that thinks for it.
    struct RobotQuestion {
        QPointer<Connection> AskedOf;
        int Desk;
        int MoveCount;
    };

    void Serve(Connection& sender, const JObject& frame);
    JToken Run(const QString& name, Call& call);
    /// Tells the players what a committed change did.
    void Deliver(Outbox& out);
    void Tick();
    void AskRobots();
    void TakeAnswer(Connection& sender, const JObject& frame);
    void WentOffline(int player);

    World& _world;
    QHash<QString, Action> _actions;
    Sessions _sessions;
    std::unique_ptr<QTcpServer> _listener;
    Turns _turns;
    Handshakes _handshakes;
    QTimer _ticker;
    QHash<int, RobotQuestion> _robotQuestions;
    int _lastQuestionId = 0;
};

} // namespace Server
