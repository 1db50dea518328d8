#include "server/model/Robot.h"

#include "engine/QiyoDef.h"
#include "engine/QiyoSearch.h"
#include "server/model/Referee.h"
#include "server/model/Rules.h"
#include "server/model/Season.h"
#include "server/model/World.h"

#include <QRandomGenerator>

#include <chrono>
#include <iterator>

namespace Server::Robot {
namespace {

/// As the game's own computer opponent: a table of 2^16 entries.
constexpr int HashLevel = 16;

double MonotonicMillis() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

int Depth(World& world, const Row& desk) {
    constexpr int strongest = static_cast<int>(std::size(Rules::RobotDepths)) - 1;
    if (desk.Int("mode") == SeasonMode) {
        // Against a player's season score: the higher the tier, the deeper the robot looks.
        const auto player = world.Db.First(
            "SELECT season_score FROM seat JOIN player ON player.id = seat.player WHERE desk = ?",
            {desk.Int("id")});
        const int strength = Season::RobotStrength(player ? player->Int("season_score") : 0, strongest + 1);
        return Rules::RobotDepths[std::clamp(strength, 0, strongest)];
    }
    const std::optional<int> field =
        desk.Int("mode") == RankMode ? strongest : world.Items.FieldNumberOfStake(desk.Int("stake"));
    return Rules::RobotDepths[std::clamp(field.value_or(0), 0, strongest)];
}

std::optional<int> Think(const QList<int>& moves, int depth) {
    Game::QiyoPosition position(Game::QiyoDef::START_FEN);
    for (const int move : moves) {
        if (!position.legalMove(move) || !position.makeMove(move))
            return std::nullopt;
    }
    // No book, which belongs to the client; the search's own chance keeps the robot's games apart.
    Game::QiyoSearch search(position, HashLevel,
                            {.clock = MonotonicMillis, .random = [](int bound) {
                                 return bound > 0 ? int(QRandomGenerator::global()->bounded(bound)) : 0;
                             }});
    const int move = search.searchMain(depth, Rules::RobotThinkMillis);
    // The search knows nothing of the rule against a one-sided perpetual check.
    if (move != 0 && Referee::Judge(moves, move).Is == Verdict::Accepted)
        return move;
    return Referee::AnyMove(moves);
}

} // namespace Server::Robot
