#include "server/game/GameSocket.h"

#include "server/actions/Actions.h"

#include <QTcpSocket>

namespace Server {

GameSocket::GameSocket(World& world, std::unique_ptr<QTcpServer> listener)
    : _world(world), _listener(std::move(listener)) {
    for (const std::vector<Action>& module : AllActions()) {
        for (const Action& action : module)
            _actions.insert(action.Name, action);
    }
    connect(_listener.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = _listener->nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            _handshakes.handleConnection(socket);
        }
    });
    connect(&_handshakes, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* socket = _handshakes.nextPendingConnection())
            new Connection(socket, std::bind_front(&GameSocket::Serve, this), this);
    });
}

void GameSocket::Serve(Connection& sender, const JObject& frame) {
    const QString name = frame["A"].OptString();
    Call call{_world, _sessions, sender, Params(frame["P"])};
    JObject reply{{"T", "Resp"}, {"ID", frame["ID"]}};

    const bool committed = Attempt(
        name,
        [&] {
            if (const JToken result = Run(name, call); !result.IsNone())
                reply["P"] = result;
        },
        [&](const Message& reason) { reply["E"] = reason.In(sender.Speaks); });

    if (frame["T"].OptString() == "Req")
        sender.Send(reply);
    if (committed) {
        for (const auto& step : call.Afterwards)
            Attempt(name, step, [](const Message&) {});
    }
}

JToken GameSocket::Run(const QString& name, Call& call) {
    const auto action = _actions.constFind(name);
    Require(action != _actions.cend(), Messages::UnknownAction);
    Require(action->OpenTo == Action::Anyone || call.Sender.PlayerId != 0, Messages::NotLoggedIn);
    return _world.Db.Transact([&] { return action->Run(call); });
}

} // namespace Server
