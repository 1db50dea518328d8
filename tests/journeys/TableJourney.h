#pragma once

#include "game/screens/Qiyo.h"
#include "journeys/Journey.h"

namespace Testing {

/// A journey at the game table, which plays by pressing the board where the pieces are drawn.
class TableJourney : public Journey {
protected:
    static Game::Qiyo& Chess() { return *Game::Qiyo::Ins; }
    /// Presses the point of the board where that square is drawn.
    static void ClickSquare(int sq);
    /// Presses the piece and then its destination, and waits until the board is still.
    static void PlayMove(int mv);
    /// The same by the remote's keys alone: the focus walks to the piece, then to the destination's dot.
    static void PlayMoveByRemote(int mv);
    /// Waits until no request is on its way, no move is in motion and, against the computer, until it has
    /// answered.
    static void WaitForTurn();
    /// Whether every piece drawn on the board stands where the position has it, and no other.
    static bool BoardMatchesPosition();
};

} // namespace Testing
