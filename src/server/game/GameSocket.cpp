/*
 * Runs the game's requests and its timed work on one thread, each as a database transaction. A new
 * TCP connection goes through the handshakes and becomes a Connection, whose frames come back to
 * Serve by way of the turns. Serve looks up the action, runs it, replies, and only then tells the
 * other players. The timer and a player's leaving follow the same pattern: changes collect letters
 * in an Outbox, which is delivered after the commit and emptied when the work fails.
 */
#include "server/game/GameSocket.h"

#include "server/actions/Actions.h"
#include "server/model/Desk.h"
#include "server/model/Invitations.h"
#include "server/model/OnlineTime.h"
#include "server/model/Rules.h"
#include "server/model/Stall.h"

#include <QTcpSocket>

using namespace std::chrono_literals;

namespace Server {
namespace {

/// How often the desks' countdowns and clocks are looked at.
constexpr auto TickInterval = 200ms;
/// No move of any time control is allowed less time: the shortest countdown.
constexpr int MinStepLimit = 10;
/// How often the stalls are looked at for being taken back, in milliseconds.
constexpr qint64 StallLookInterval = 60'000;

} // namespace

GameSocket::GameSocket(World& world, std::unique_ptr<QTcpServer> listener, const ServerOptions& options)
    : _world(world), _listener(std::move(listener)),
      _turns(
          std::bind_front(&GameSocket::Serve, this), [this] { return _world.WallMs(); },
          options.RequestsPerSecond),
      _handshakes(options.HandshakeTime,
                  [this](QWebSocket* socket) { new Connection(socket, _turns, this); }) {
    // The names share one table across all modules, so a name used twice would keep only the
    // action inserted last.
    for (const std::vector<Action>& module : AllActions()) {
        for (const Action& action : module)
            _actions.insert(action.Name, action);
    }
    _world.IsOnline = [this](int player) { return _sessions.Find(player) != nullptr; };
    _sessions.WentOffline = [this](int player) { WentOffline(player); };
    connect(_listener.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        // Takes all that are pending, as one signal may find several connections in the queue.
        while (QTcpSocket* socket = _listener->nextPendingConnection()) {
            // Frames are small, and without this the system may hold one back to join it with the
            // next.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            _handshakes.Begin(socket);
        }
    });
    // The time that the server was away is charged to no one, and seats wait afresh for their players.
    _world.Db.Run("UPDATE desk SET step_start = ? WHERE step_start > 0", {_world.NowMs()});
    _world.Db.Run("UPDATE desk SET since = ? WHERE state != ?", {_world.Now(), Desk::Playing});
    OnlineTime::DropRunning(_world);
    Stall::EmptyAll(_world);
    connect(&_ticker, &QTimer::timeout, this, &GameSocket::Tick);
    _ticker.start(TickInterval);
}

// The connections go first, while what their closing reaches still exists; the players keep their seats.
GameSocket::~GameSocket() {
    // Deleting the connections below makes Sessions report players as offline. That must not run
    // the usual leaving, which would change stalls and tell desks during the shutdown; the online
    // times are ended here for everyone at once instead.
    _sessions.WentOffline = [](int) {};
    _world.IsOnline = [](int) { return false; };
    Attempt(
        "the online times", [this] { _world.Db.Transact([this] { OnlineTime::EndAll(_world); }); },
        [](const Message&) {});
    // QObject's own destructor would delete them too, but only after the sessions and turns that
    // they use are gone.
    qDeleteAll(findChildren<Connection*>(Qt::FindDirectChildrenOnly));
}

void GameSocket::Serve(Connection& sender, const JObject& frame) {
    if (frame["T"].OptString() == "Resp")
        return;

    const QString name = frame["A"].OptString();
    Call call{_world, _sessions, sender, Params(frame["P"])};
    JObject reply{{"T", "Resp"}, {"ID", frame["ID"]}};

    // The reply carries "P" with a result or "E" with a reason. An action that returns nothing
    // leaves both out, and the sender reads that as success by the missing "E".
    const bool committed = Attempt(
        name,
        [&] {
            if (const JToken result = Run(name, call); !result.IsNone())
                reply["P"] = result;
        },
        [&](const Message& reason) { reply["E"] = reason.In(sender.Speaks); });

    // A "Push" runs like a request but gets no reply, even when it is refused.
    if (frame["T"].OptString() == "Req")
        sender.Send(reply);
    if (committed) {
        // Each step has its own guard, so one that throws neither stops the next nor keeps the
        // letters from being sent. The changes are already committed by then.
        for (const auto& step : call.Afterwards)
            Attempt(name, step, [](const Message&) {});
        Deliver(call.Out);
        // The action may have made it a robot's turn.
        _robots.Wake();
    }
}

// Both checks come before the transaction, so an unknown action or a missing login never opens
// one. A Refusal from here or from the action travels up to the guard in Serve, which turns it
// into the reply.
JToken GameSocket::Run(const QString& name, Call& call) {
    const auto action = _actions.constFind(name);
    Require(action != _actions.cend(), Messages::UnknownAction);
    Require(action->OpenTo == Action::Anyone || call.Sender.PlayerId != 0, Messages::NotLoggedIn);
    return _world.Db.Transact([&] { return action->Run(call); });
}

// A letter to a player who is offline is dropped, not kept for later. Emptying the box keeps a
// second delivery from repeating it.
void GameSocket::Deliver(Outbox& out) {
    for (Outbox::Letter& letter : out.Letters) {
        Connection* connection = _sessions.Find(letter.Player);
        if (connection)
            connection->Send(letter.Frame);
    }
    out.Letters.clear();
}

void GameSocket::Tick() {
    Outbox out;
    Attempt(
        "the desks' clocks",
        [&] {
            // Everything in one look shares this transaction: when one desk throws, the changes of
            // the others are undone too, and no letter goes out.
            _world.Db.Transact([&] {
                Invitation::LapseExpired(_world, out);
                // Days count here, so a minute between two looks is soon enough.
                if (const qint64 now = _world.WallMs(); now - _stallsLookedAt >= StallLookInterval) {
                    _stallsLookedAt = now;
                    Stall::TakeBackIdle(_world, out);
                }
                // Only desks that have waited long enough for something to happen.
                const qint64 waitedSince =
                    _world.Now() - std::min(Rules::RobotWaitSeconds, Rules::ReadySeconds);
                // In milliseconds like step_start, while since counts seconds. At 100,000 ms, only
                // playing desks whose step began at 90,000 or before are looked at. This only
                // narrows the choice; the desk's own Tick decides what happens.
                const qint64 movingSince = _world.NowMs() - 1000LL * MinStepLimit;
                for (const Row& row : _world.Db.All("SELECT id FROM desk WHERE (state = ? AND step_start <= "
                                                    "?) OR (state != ? AND since <= ?)",
                                                    {Desk::Playing, movingSince, Desk::Playing, waitedSince}))
                    Desk(_world, out, row.Int("id")).Tick();
            });
        },
        [&](const Message&) { out.Letters.clear(); });
    Deliver(out);
    _robots.Wake();
}

// Sessions calls this once the connection is destroyed and no newer one has taken over. The player
// leaves a stall, but a desk is only told that the connection is gone.
void GameSocket::WentOffline(int player) {
    Outbox out;
    Attempt(
        "a player's leaving",
        [&] {
            _world.Db.Transact([&] {
                OnlineTime(_world, player).End();
                Stall::LeaveAny(_world, out, player);
                if (std::optional<Desk> desk = Desk::OfPlayer(_world, out, player))
                    desk->TellConnection(player, false);
            });
        },
        [&](const Message&) { out.Letters.clear(); });
    Deliver(out);
}

} // namespace Server
