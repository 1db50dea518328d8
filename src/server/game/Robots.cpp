#include "server/game/Robots.h"

#include "server/base/Refusal.h"
#include "server/model/Desk.h"
#include "server/model/Robot.h"

namespace Server {
namespace {

/// Searches at once; others wait their turn, which at the robots' depths is short.
constexpr int ThinkerCount = 2;

} // namespace

Robots::Robots(World& world, Deliver deliver) : _world(world), _deliver(std::move(deliver)) {
    _thinkers.setMaxThreadCount(ThinkerCount);
}

Robots::~Robots() {
    _thinkers.clear();
    _thinkers.waitForDone();
}

void Robots::Wake() {
    Attempt(
        "the robots",
        [&] {
            Outbox unused;
            for (const Row& row :
                 _world.Db.All("SELECT DISTINCT desk FROM seat JOIN desk ON desk.id = seat.desk "
                               "WHERE state = ? AND robot_name != ''",
                               {Desk::Playing})) {
                const int id = row.Int("desk");
                const Desk desk(_world, unused, id);
                if (_thinking.contains(id) || !desk.RobotToMove())
                    continue;
                // The worker gets plain values only: the database belongs to this thread.
                const QList<int> moves = desk.Moves();
                const int depth = Robot::Depth(_world, desk.Record());
                _thinking.insert(id);
                _thinkers.start([this, id, moves, depth] {
                    std::optional<int> move;
                    Attempt(
                        "a robot's search", [&] { move = Robot::Think(moves, depth); },
                        [](const Message&) {});
                    QMetaObject::invokeMethod(this, [this, id, moves, move] { Play(id, moves, move); });
                });
            }
        },
        [](const Message&) {});
}

// A move for a game that has changed meanwhile, by an undo, its end or a new game, is dropped, and the
// robot thinks again where it has to.
void Robots::Play(int id, const QList<int>& moves, std::optional<int> move) {
    _thinking.remove(id);
    Outbox out;
    Attempt(
        "a robot's move",
        [&] {
            _world.Db.Transact([&] {
                std::optional<Desk> desk = Desk::Find(_world, out, id);
                if (!desk || desk->Moves() != moves)
                    return;
                const std::optional<int> side = desk->RobotToMove();
                if (!side)
                    return;
                // A robot left without a move that it may play gives the game up.
                if (move)
                    desk->Move(*side, *move);
                else
                    desk->Finish(Result::GiveUp, 1 - *side);
            });
        },
        [&](const Message&) { out.Letters.clear(); });
    _deliver(out);
    Wake();
}

} // namespace Server
