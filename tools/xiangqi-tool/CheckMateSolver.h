#pragma once

#include "engine/QiyoPosition.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Tool {

/// Proves mates in which every move of the attacker, the side to move at the start, gives check. Only
/// checks are tried for the attacker and every playable reply for the defender, so a proof holds against
/// any defence, and the narrow tree keeps it cheap. Repetition plays no part: a shortest mate never
/// comes back to a position it has passed.
///
/// Everything is decided by the position and the move generator's order, so two runs give the same line.
class CheckMateSolver {
public:
    /// Works on `pos` itself and leaves it as it found it. Gives up, as if there were no mate, once it
    /// has visited `nodeBudget` positions in all.
    CheckMateSolver(Game::QiyoPosition& pos, std::uint64_t nodeBudget);

    /// The fewest attacker moves that mate against the longest defence, from 1 to `maxMoves`; 0 when
    /// there is no such mate or the budget ran out.
    int MateDistance(int maxMoves);
    /// The checks that mate within `moves` moves, in the generator's order.
    std::vector<int> WinningFirstMoves(int moves);
    /// Attacker and defender alternating: the quickest mate against the longest defence, for a position
    /// whose MateDistance is `moves`. Ties go to the first move in the generator's order.
    std::vector<int> PrincipalLine(int moves);

    bool OutOfBudget() const { return _nodes > _nodeBudget; }
    std::uint64_t Nodes() const { return _nodes; }

private:
    /// What is known of one attacker-to-move position.
    struct Bounds {
        std::int8_t winsIn = 0;  ///< Mates within this many moves; 0 unknown.
        std::int8_t failsIn = 0; ///< Cannot mate within this many moves.
    };

    bool Wins(int moves);
    bool MoveWins(int mv, int moves);
    bool DefenceFails(int moves);
    /// The exact distance after the defender's reply, searched up to `maxMoves`; 0 when beyond.
    int DistanceAfterReply(int maxMoves);
    std::uint64_t Key() const;

    Game::QiyoPosition& _pos;
    std::uint64_t _nodeBudget;
    std::uint64_t _nodes = 0;
    std::unordered_map<std::uint64_t, Bounds> _known;
};

} // namespace Tool
