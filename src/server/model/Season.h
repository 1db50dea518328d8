#pragma once

#include "server/model/World.h"

namespace Server {

/// A player's part in the seasons: the score and tickets of the current season, and the settlement of the
/// one before. Making one brings the player to the current season: the first look in a new season logs the
/// last season's score, pays its rewards and starts again with a full set of tickets.
class Season {
public:
    static constexpr int MaxTickets = 3;
    /// Season matches are played up to this season; later seasons keep their lobby but no longer seat anyone.
    static constexpr int MaxSeason = 10;

    Season(World& world, int player);

    static bool MatchesOpen(World& world) { return world.Season() <= MaxSeason; }
    /// Days left of the current season, today's included.
    static int DaysLeft(World& world);
    /// What a ticket purchase costs, from the game's own tables.
    static int TicketCost();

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
