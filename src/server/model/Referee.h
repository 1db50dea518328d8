#pragma once

#include <QList>

#include <optional>

namespace Server {

/// How a game ended; the numbers travel in the protocol.
enum class Result { None = 0, Mate = 1, Draw = 2, Timeout = 3, GiveUp = 4, Leave = 5 };

/// The online modes; the numbers travel in the protocol.
enum OnlineMode {
    RankMode = 1,
    Normal5 = 2,
    Normal10 = 3,
    Normal20 = 4,
    FriendMode = 5,
    SeasonMode = 6,
    StallMode = 7
};

/// A mode's clock, in seconds.
struct TimeControl {
    int TotalTime;
    int StepTime;
    int CountDown;
    int StepAdd;

    static TimeControl Of(int mode);

    /// The longest the next move may take, with `used` seconds of the total gone.
    int StepLimit(int used) const;
    /// The total used after a move of `stepSeconds`.
    int Book(int used, int stepSeconds) const;
};

/// The judgement of one move, made with the engine's rules alone.
struct Verdict {
    enum Kind { Illegal, PerpetualCheck, Accepted };

    Kind Is = Illegal;
    Result Ends = Result::None;
};

/// Judges the games of the standard start position, from their lists of move codes.
namespace Referee {

/// 0 red, 1 black.
int SideToMove(const QList<int>& moves);
/// Whether `move` may follow `moves`, and whether it ends the game. A move that would continue a
/// one-sided perpetual check is refused.
Verdict Judge(const QList<int>& moves, int move);
/// Some move that the side to move may play; none when it has none.
std::optional<int> AnyMove(const QList<int>& moves);

} // namespace Referee

} // namespace Server
