#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tool {

/// A proven puzzle: red to move mates by unbroken checks.
struct Puzzle {
    std::string fen;
    /// Red and black alternating, ending in mate: the quickest win against the longest defence.
    std::vector<int> line;
    int moves = 0;           ///< Red's moves in `line`.
    bool sacrifice = false;  ///< Black takes a red piece on the way.
    int matingPiece = 0;     ///< The type of the piece that makes the last move.
    std::uint64_t nodes = 0; ///< What the proof cost, which orders a shelf from easy to hard.
};

/// One file of puzzles and what goes into it.
struct Shelf {
    std::string file;      ///< Name within the output folder.
    std::string name;      ///< Shown in the chapter list; empty for the daily set.
    std::vector<int> want; ///< How many mates in 1, 2, ... moves, by index moves - 1.
    bool uniqueFirstMove;  ///< Only one first move mates that quickly.
    std::vector<Puzzle> puzzles;

    bool Wants(int moves) const;
    /// Wants a mate of its length, and has room for another mate by that piece: no one piece may
    /// deliver more than half of a shelf's mates.
    bool Takes(const Puzzle& puzzle) const;
};

/// The chapters in order, then the daily endgame's set.
std::vector<Shelf> PuzzleShelves();

/// Fills every shelf with puzzles grown from `seed`: positions drawn at random, kept when the solver
/// proves a mate by checks, that proof is the only quickest first move where the shelf asks, black has a
/// mate of its own in reserve, and the game's own search sees no quicker mate. The same seed gives the
/// same shelves, whatever the number of threads. `progress` hears a line now and then.
void FillShelves(std::vector<Shelf>& shelves, std::uint64_t seed,
                 const std::function<void(std::string)>& progress);

/// The resource text of a shelf: a JSON array of {"FEN", "moveList"}.
std::string ShelfText(const Shelf& shelf);
/// The chapter list: a JSON array of {"name"}.
std::string IndexText(const std::vector<Shelf>& chapters);
/// "in 2: 30, in 3: 60; 41 with a sacrifice; the mate by knight 40, rook 50".
std::string Distribution(const Shelf& shelf);

} // namespace Tool
