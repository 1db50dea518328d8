#pragma once

#include "engine/MoveList.h"
#include "engine/QiyoPosition.h"

#include <array>
#include <span>

namespace Game {

/// How well each (piece, destination) has done in this search; see `QiyoPosition::historyIndex`.
using HistoryTable = std::array<int, 4096>;

/// The last two moves that were best at one distance from the root, the newer one first.
using Killers = std::array<int, 2>;

/// Hands out the moves of one node, the most promising first: the hash move, the two killers, then the
/// rest by history. Most nodes end on one of the first three, before anything has been generated.
class MoveSort {
public:
    /// `killerTable` is indexed by distance from the root.
    MoveSort(int mvHash, QiyoPosition& pos, std::span<const Killers> killerTable,
             const HistoryTable& historyTable);

    /// The next move, which `makeMove` may still refuse; 0 at the end.
    int next();

    /// The side to move is in check and has exactly one way out.
    bool singleReply = false;

private:
    enum Phase { PHASE_HASH, PHASE_KILLER_1, PHASE_KILLER_2, PHASE_GEN_MOVES, PHASE_REST };

    void SortByHistory(int mvFirst);

    QiyoPosition& pos;
    const HistoryTable& historyTable;
    Phase phase = PHASE_HASH;
    int mvHash = 0;
    int mvKiller1 = 0;
    int mvKiller2 = 0;
    int index = 0;
    MoveList mvs;
    MoveList vls;
};

} // namespace Game
