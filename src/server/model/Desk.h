#pragma once

#include "server/model/Outbox.h"
#include "server/model/Referee.h"
#include "server/model/World.h"

namespace Server {

/// One seat of a desk. A robot's seat has no player.
struct Seat {
    int Side = 0;
    int Player = 0;
    bool Robot = false;
    bool Ready = false;
    int TimeUsed = 0;
    QString RobotName;
    int RobotAvatar = 0;
};

/// A desk of online play: two seats, their spectators, and the game that the server referees. Like the
/// other views of the world it keeps nothing of its own; what the players must hear goes to `out`.
class Desk {
public:
    enum State { Prepare = 1, Playing = 2, End = 3 };

    Desk(World& world, Outbox& out, int id) : _world(world), _out(out), _id(id) {}

    static std::optional<Desk> Find(World& world, Outbox& out, int id);
    /// The desk where the player sits.
    static std::optional<Desk> OfPlayer(World& world, Outbox& out, int player);
    /// The desk that the player watches.
    static std::optional<Desk> WatchedBy(World& world, Outbox& out, int player);
    /// The desks whose game runs with a robot to move, found by one query however many games run.
    static std::vector<int> WithRobotToMove(World& world);
    /// The oldest desk of that mode and stake with a free seat and its other player online, or a new one;
    /// never `except`.
    static Desk Match(World& world, Outbox& out, int mode, int stake, int except = 0);

    int Id() const { return _id; }
    Row Record() const;
    int Mode() const { return Record().Int("mode"); }
    State CurrentState() const { return State(Record().Int("state")); }
    QList<int> Moves() const;
    std::vector<Seat> Seats() const;
    std::optional<Seat> SeatOf(int player) const;
    std::optional<Seat> SeatAt(int side) const;

    /// Takes the free seat, which there must be.
    void SitDown(int player);
    void SitDownRobot();
    /// Leaving a running game loses it. `late`: the server takes the seat of a player who was not ready in
    /// time, which the opponent is told.
    void Leave(int player, bool late = false);
    void SetReady(int player, bool ready);
    void Chat(int player, int preset);
    /// Tells the others that the player's connection went or came back.
    void TellConnection(int player, bool online);

    void Watch(int player);
    void StopWatching(int player);
    void WatchChat(int player, const QString& text);

    /// Gives the mover's time used; refuses a move that is not the mover's to make or not legal.
    int Move(int side, int move);
    void GiveUp(int player);
    void Offer(int player, int kind);
    void Answer(int player, int kind, bool agree);
    /// The game ends whatever the clients think of it.
    void Finish(Result result, int winner);

    /// What the ready time-out and the clocks have made of the desk by now.
    void Tick();
    /// The side whose robot is to move, if it is one.
    std::optional<int> RobotToMove() const;

    /// As `viewer` sees it: their own seat is "myPlayer"; a spectator sees red there.
    JObject ToJson(int viewer) const;
    /// The row of the list of live desks.
    JObject ToListJson() const;

    static constexpr int UndoOffer = 1;
    static constexpr int DrawOffer = 2;

private:
    JObject SeatToJson(const Seat& seat) const;
    /// Refuses the request when nobody sits there.
    Seat Occupied(int side) const;
    void Settle();
    void Start();
    void PayStake(const Row& desk, int winner);
    /// The desk's clock: its mode's, or the one that a stall's desk was given.
    TimeControl Clock(const Row& desk) const;
    /// A stall's desk tells its stall that it changed, and where these players are now.
    void TellStall(const std::vector<int>& players);
    std::vector<int> SeatedPlayers() const;
    void Close();
    void SetMoves(const QList<int>& moves);
    /// Sends to the seated people, but not to `except`.
    void ToPlayers(const QString& action, const JObject& params, int except = 0);
    void ToWatchers(const QString& action, const JObject& params);
    /// Someone sat down on `side`; `except` is told by the answer to its own request.
    void TellJoin(int side, int except);
    void ToAll(const QString& action, const JObject& params, int except = 0);
    void PushWatcherCount();
    std::vector<int> Watchers() const;
    qint64 StepElapsedMs() const;

    World& _world;
    Outbox& _out;
    int _id;
};

} // namespace Server
