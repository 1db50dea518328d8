/*
 * Moves a player into the current season and pays what the finished one earned. Constructing a
 * Season does this work: it compares the stored season number with the world's, resets score and
 * tickets when they differ, and settles the old score if a match was played. Apart from the season
 * number the object caches nothing, so readings go to the database. Rewards, ticket cost and robot
 * strength rest on JSON tables loaded at first use and shared from then on.
 */
#include "server/model/Season.h"

#include "framework/json/Json.h"
#include "server/base/Files.h"
#include "server/base/Refusal.h"
#include "server/model/Bag.h"
#include "server/model/Rules.h"

namespace Server {
namespace {

/// The game's own season tables, read once.
struct SeasonTables {
    std::vector<SeasonBand> Bands;
    /// The score at which each tier begins, lowest first.
    std::vector<int> TierStarts;
    int TicketCost = 0;

    SeasonTables() {
        for (const JToken row : JToken::Parse(ReadFile(":/server/RankRewardData.json")).AsArray())
            Bands.push_back({row["MinRank"].AsInt(), row["CoinCount"].AsInt(), row["SkinType"].AsInt()});
        // A row opens a tier when its type differs from the row before, so rows of one type must
        // stand together. Types 1, 1, 2 with scores 0, 100, 200 give the starts 0 and 200.
        int tier = 0;
        for (const JToken row : JToken::Parse(ReadFile(":/server/RankData.json")).AsArray()) {
            if (row["RankType"].AsInt() != tier)
                TierStarts.push_back(row["Score"].AsInt());
            tier = row["RankType"].AsInt();
        }
        for (const JToken row : JToken::Parse(ReadFile(":/server/Data.json"))["MiscConfig"].AsArray()) {
            if (row["Key"].AsString() == "RankTicketCost")
                TicketCost = row["Value"].AsString().toInt();
        }
    }
};

const SeasonTables& Tables() {
    static const SeasonTables tables;
    return tables;
}

} // namespace

SeasonReward SeasonReward::Of(const std::vector<SeasonBand>& bands, int score, int season,
                              const std::function<bool(int item)>& catalogued) {
    SeasonReward reward;
    // Bands add up: with bands at 0, 500 and 1000 paying 10, 20 and 30 coins, a score of 600 earns
    // 30.
    for (const SeasonBand& band : bands) {
        if (band.MinScore > score)
            continue;
        reward.Coins += band.Coins;
        // Kind 200 in season 3 gives item 2003. Kind 0 would give the bare season number, so it is
        // ruled out before the catalogue is asked.
        const int skin = season + band.SkinType * 10;
        if (band.SkinType != 0 && catalogued(skin))
            reward.Skins.push_back(skin);
    }
    return reward;
}

Season::Season(World& world, int player) : _world(world), _player(player), _number(world.Season()) {
    const std::optional<Row> row =
        _world.Db.First("SELECT season, games FROM season_player WHERE player = ?", {_player});
    if (!row) {
        _world.Db.Run("INSERT INTO season_player (player, season, tickets) VALUES (?, ?, ?)",
                      {_player, _number, MaxTickets});
        _world.Db.Run("UPDATE player SET season_score = 0 WHERE id = ?", {_player});
        return;
    }
    if (row->Int("season") == _number)
        return;
    // Read before the reset below sets it to 0.
    const int score = Score();
    // This must run before Settle, which puts the finished score into `unreported`; the other way
    // round, the -1 would wipe it. `row` still holds the old season and games.
    _world.Db.Run(
        "UPDATE season_player SET season = ?, tickets = ?, games = 0, unreported = -1 WHERE player = ?",
        {_number, MaxTickets, _player});
    _world.Db.Run("UPDATE player SET season_score = 0 WHERE id = ?", {_player});
    // A season in which the player played no match has nothing to settle.
    if (row->Int("games") > 0)
        Settle(row->Int("season"), score);
}

void Season::Settle(int season, int score) {
    _world.Db.Run("INSERT OR IGNORE INTO season_log (player, season, score) VALUES (?, ?, ?)",
                  {_player, season, score});
    _world.Db.Run("UPDATE season_player SET unreported = ? WHERE player = ?", {score, _player});
    const SeasonReward reward = RewardOf(_world, score, season);
    Bag bag(_world, _player);
    // A skin is owned once: a second copy would be of no use.
    for (const int skin : reward.Skins) {
        if (bag.Amount(skin) == 0)
            bag.Give(skin, 1);
    }
    // Coins above the bag's limit are not paid: with room for 50, a reward of 300 gives 50.
    bag.Give(Coin, std::min(reward.Coins, Rules::MaxAmount - bag.Amount(Coin)));
}

int Season::ScoreOf(World& world, int player) {
    // A row still on an older season does not match, so a score not yet reset is not shown.
    return static_cast<int>(world.Db.Number(
        "SELECT season_score FROM player JOIN season_player ON season_player.player = player.id "
        "WHERE id = ? AND season = ?",
        {player, world.Season()}));
}

int Season::DaysLeft(World& world) {
    // A clock behind the founding counts as day 0. With 30-day seasons, day 0 gives 30, day 29
    // gives 1 and day 30 gives 30 again.
    const qint64 days = std::max<qint64>(0, (world.Now() - world.Db.Number("SELECT founded FROM server")) /
                                                Rules::SecondsInDay);
    return Rules::SeasonDays - static_cast<int>(days % Rules::SeasonDays);
}

SeasonReward Season::RewardOf(World& world, int score, int season) {
    return SeasonReward::Of(Tables().Bands, score, season,
                            [&world](int item) { return world.Items.Contains(item); });
}

int Season::TicketCost() {
    return Tables().TicketCost;
}

int Season::Score() const {
    return static_cast<int>(_world.Db.Number("SELECT season_score FROM player WHERE id = ?", {_player}));
}

int Season::Tickets() const {
    return static_cast<int>(
        _world.Db.Number("SELECT tickets FROM season_player WHERE player = ?", {_player}));
}

std::optional<int> Season::TakeSettledScore() {
    const int score = static_cast<int>(
        _world.Db.Number("SELECT unreported FROM season_player WHERE player = ?", {_player}));
    // A score of 0 is still news; only a negative value means that nothing waits to be told.
    if (score < 0)
        return std::nullopt;
    _world.Db.Run("UPDATE season_player SET unreported = -1 WHERE player = ?", {_player});
    return score;
}

void Season::BuyTickets() {
    Require(MatchesOpen(_world), Messages::SeasonsOver);
    Require(Tickets() == 0, Messages::TicketsLeft);
    Bag(_world, _player).Take(Coin, TicketCost());
    _world.Db.Run("UPDATE season_player SET tickets = ? WHERE player = ?", {MaxTickets, _player});
}

void Season::SpendTicket() {
    Require(Tickets() > 0, Messages::NoTicket);
    _world.Db.Run("UPDATE season_player SET tickets = tickets - 1 WHERE player = ?", {_player});
}

void Season::CountGame() {
    _world.Db.Run("UPDATE season_player SET games = games + 1 WHERE player = ?", {_player});
}

int Season::RobotStrength(int score, int strengths) {
    const std::vector<int>& starts = Tables().TierStarts;
    // A score below the first tier counts as the first tier.
    int tier = 0;
    while (tier + 1 < static_cast<int>(starts.size()) && score >= starts[tier + 1])
        ++tier;
    const int tiers = std::max(1, static_cast<int>(starts.size()));
    // Spreads the tiers evenly over 0 to strengths - 1, rounding down: with 5 tiers and 3
    // strengths, tiers 0 to 4 give 0, 0, 1, 1, 2. A single tier would divide by zero.
    return tiers == 1 ? 0 : tier * (strengths - 1) / (tiers - 1);
}

} // namespace Server
