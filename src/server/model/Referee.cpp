/*
 * Applies the rules of online games: the clock of each mode, and whether a move is legal and ends
 * the game. The referee keeps no state between calls; it rebuilds the position from the start by
 * replaying the whole move list, then tries the new move on it. The clock works only from the
 * seconds used that the caller passes in.
 */
#include "server/model/Referee.h"

#include "engine/QiyoDef.h"
#include "engine/QiyoPosition.h"

namespace Server {
namespace {

using Game::QiyoPosition;

/// Moves without a capture after which the game is drawn.
constexpr int NaturalMoveLimit = 100;

// On false the position stays where the bad move stopped it, so callers must give it up.
bool Replay(QiyoPosition& position, const QList<int>& moves) {
    position.ParseFen(Game::QiyoDef::START_FEN);
    for (const int move : moves) {
        if (!position.legalMove(move) || !position.makeMove(move))
            return false;
    }
    return true;
}

// Looks at the whole board, so one piece of types 3 to 6 on either side is enough.
bool HasAttackers(const QiyoPosition& position) {
    for (const int piece : position.squares) {
        const int type = piece & 7;
        if (piece != 0 && type >= 3 && type <= 6)
            return true;
    }
    return false;
}

bool NoCaptureFor(const QiyoPosition& position, int plies) {
    const auto& captures = position.pcList;
    // Keeps the iterator below within the list; for 100 plies it takes at least 101 entries.
    if (static_cast<int>(captures.size()) <= plies)
        return false;
    return std::all_of(captures.end() - plies, captures.end(), [](int piece) { return piece == 0; });
}

} // namespace

TimeControl TimeControl::Of(int mode) {
    switch (mode) {
    case Normal5:
        return {300, 30, 30, 0};
    case Normal10:
        return {600, 60, 30, 0};
    // Every other mode, not just Normal20, gets this clock.
    default:
        return {1200, 90, 30, 0};
    }
}

// With 300 in total, 30 a step and a countdown of 30: 100 used allows 30, 280 used allows 20 + 30
// = 50, and 300 used allows the countdown alone.
int TimeControl::StepLimit(int used) const {
    const int left = std::max(0, TotalTime - used);
    if (left <= 0)
        return CountDown;
    return left < StepTime ? left + CountDown : StepTime;
}

int TimeControl::Book(int used, int stepSeconds) const {
    const int left = std::max(0, TotalTime - used);
    // A move cannot book more than what is left: at 280 of 300, 10 seconds make 290 but 25 make
    // 300. Later moves run on the countdown and add none of their seconds.
    if (left > 0)
        used = stepSeconds < left ? used + stepSeconds : TotalTime;
    return used + StepAdd;
}

namespace Referee {

int SideToMove(const QList<int>& moves) {
    return moves.size() % 2;
}

Verdict Judge(const QList<int>& moves, int move) {
    QiyoPosition position;
    if (!Replay(position, moves) || !position.legalMove(move) || !position.makeMove(move))
        return {};
    if (position.isMate())
        return {Verdict::Accepted, Result::Mate};

    // The turn has passed to the other side by now, so the engine's OPP flag speaks of the player
    // who just moved.
    if (const int status = position.repStatus(2); status != 0) {
        const bool moverChecked = status & QiyoPosition::OPP_PERPETUAL_CHECK;
        const bool otherChecked = status & QiyoPosition::OWN_PERPETUAL_CHECK;
        if (moverChecked && !otherChecked)
            return {Verdict::PerpetualCheck};
        // When only the other side checked all along, its next repetition is the one refused.
        if (moverChecked == otherChecked)
            return {Verdict::Accepted, Result::Draw};
    }
    // Asked only after a capture, as only that can take the last attacker off the board.
    if (position.captured() && !HasAttackers(position))
        return {Verdict::Accepted, Result::Draw};
    if (NoCaptureFor(position, NaturalMoveLimit))
        return {Verdict::Accepted, Result::Draw};
    return {Verdict::Accepted};
}

std::optional<int> AnyMove(const QList<int>& moves) {
    QiyoPosition position;
    if (!Replay(position, moves))
        return std::nullopt;
    for (const int move : position.PlayableMoves()) {
        // Passing each candidate through Judge skips those refused for perpetual check; a move
        // that ends the game still counts.
        if (Judge(moves, move).Is == Verdict::Accepted)
            return move;
    }
    return std::nullopt;
}

} // namespace Referee
} // namespace Server
