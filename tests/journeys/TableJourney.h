#pragma once

#include "game/screens/Qiyo.h"
#include "journeys/Journey.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

/// A journey at the game table, which plays by pressing the board where the pieces are drawn.
class TableJourney : public Journey {
protected:
    using Play = std::function<void(int mv)>;

    static Game::Qiyo& Chess() { return *Game::Qiyo::Ins; }
    /// Presses the point of the board where that square is drawn.
    static void ClickSquare(int sq);
    /// Presses the piece and then its destination, and waits until the board is still.
    static void PlayMove(int mv);
    /// The same by the remote's keys alone: the focus walks to the piece, then to the destination's dot.
    static void PlayMoveByRemote(int mv);
    /// As this edition's player plays: by touch, or in the TV edition by the remote, after which the
    /// focus must still be on the board or a control; it fails the test when the focus is lost.
    static void PlayMoveHere(int mv);
    /// Waits until no request is on its way, no move is in motion and, against the computer, until it has
    /// answered.
    static void WaitForTurn();
    /// Whether every piece drawn on the board stands where the position has it, and no other.
    static bool BoardMatchesPosition();
    /// The pieces where they are drawn, written as the board of a FEN, from red's side whichever way the
    /// board is turned; the position's own board when `BoardMatchesPosition`.
    static std::string DrawnBoard();

    /// The moves of the game on the board, and those that the server's desk holds, in order.
    static std::vector<int> ClientMoves();
    std::vector<int> ServerMoves();
    /// That player's normal score as the server holds it.
    int ServerScore(int player);
    /// The player's coins as the client holds them.
    static int Coins();
    /// Waits for the result of a desk's game, for its count to end, and for the coins it paid.
    static void WaitForOnlineResult();
    /// The change of score that the result shows in the cell "redPlayer" or "blackPlayer".
    static QString ScoreChangeShown(const QString& cell);

    /// From the main menu to the local set-up, and from there to the table: against the opponent of that
    /// card ("easy", "middle", "hard"), or "twoPlayers".
    static void SitDown(const QString& opponent);
    /// The move our own engine finds for the side to move, searching a copy of the position to `depth`.
    static int BestMove(int depth);
    /// Plays the engine's moves for the side to move by `play`, until the game is over; fails the test
    /// when it is not over after `maxMoves` of them.
    static void PlayToTheEnd(const Play& play, int maxMoves);
};

} // namespace Testing
