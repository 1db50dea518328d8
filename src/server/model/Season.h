#pragma once

#include "server/model/World.h"

#include <functional>

namespace Server {

/// One reward band of a season's end: a final score reaching `MinScore` earns it.
struct SeasonBand {
    int MinScore;
    int Coins;
    /// 0, or the kind of season skin: 100 background, 200 board, 300 pieces.
    int SkinType;
};

/// What a season's final score earns: the coins and skins of its own band and of every band below it.
struct SeasonReward {
    int Coins = 0;
    std::vector<int> Skins = {};

    /// A season skin's item encodes its kind and its season; one that the catalogue lacks cannot be given,
    /// and the coins are paid all the same.
    static SeasonReward Of(const std::vector<SeasonBand>& bands, int score, int season,
                           const std::function<bool(int item)>& catalogued);
};

/// A player's part in the seasons: the score and tickets of the current season, and the settlement of the
/// one before. Making one brings the player to the current season: the first look in a new season logs the
/// last season's score, pays its rewards and starts again with a full set of tickets.
class Season {
public:
    static constexpr int MaxTickets = 3;
    /// Season matches are played up to this season; later seasons keep their lobby but no longer seat anyone.
    static constexpr int MaxSeason = 10;

    Season(World& world, int player);

    /// The player's score of the current season as others see it, without settling anything: 0 while the
    /// player has not come to this season.
    static int ScoreOf(World& world, int player);
    static bool MatchesOpen(World& world) { return world.Season() <= MaxSeason; }
    /// Days left of the current season, today's included.
    static int DaysLeft(World& world);
    /// What a ticket purchase costs, from the game's own tables.
    static int TicketCost();
    /// What a final score of that season earns, by the game's own tables and catalogue.
    static SeasonReward RewardOf(World& world, int score, int season);

    int Number() const { return _number; }
    int Score() const;
    int Tickets() const;
    /// The final score of the season settled last, told once: nothing when it has been told already.
    std::optional<int> TakeSettledScore();

    /// Only with no ticket left: fills the set again for `TicketCost()` coins, which it takes.
    void BuyTickets();
    /// At the start of a season match.
    void SpendTicket();
    /// A season match has finished; the desk books its score.
    void CountGame();

    /// How strong a robot is to be against a player of that score: rising with the score's tier.
    static int RobotStrength(int score, int strengths);

private:
    void Settle(int season, int score);

    World& _world;
    int _player;
    int _number;
};

} // namespace Server
