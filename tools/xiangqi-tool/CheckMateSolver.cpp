#include "xiangqi-tool/CheckMateSolver.h"

#include <algorithm>

namespace Tool {

using namespace Game;

CheckMateSolver::CheckMateSolver(QiyoPosition& pos, std::uint64_t nodeBudget)
    : _pos(pos), _nodeBudget(nodeBudget) {}

std::uint64_t CheckMateSolver::Key() const {
    // Key and lock are two independent hashes of board and side, so together they make one of 64 bits.
    return std::uint64_t{static_cast<std::uint32_t>(_pos.zobristKey)} << 32 |
           static_cast<std::uint32_t>(_pos.zobristLock);
}

int CheckMateSolver::MateDistance(int maxMoves) {
    for (int moves = 1; moves <= maxMoves; ++moves) {
        if (Wins(moves))
            return OutOfBudget() ? 0 : moves;
        if (OutOfBudget())
            return 0;
    }
    return 0;
}

bool CheckMateSolver::Wins(int moves) {
    Bounds& known = _known[Key()];
    if (known.winsIn != 0 && known.winsIn <= moves)
        return true;
    if (moves <= known.failsIn)
        return false;
    if (++_nodes > _nodeBudget)
        return false;

    bool wins = false;
    for (int mv : _pos.PlayableMoves())
        if (MoveWins(mv, moves)) {
            wins = true;
            break;
        }
    // The map may have grown meanwhile, so the reference above is not to be trusted.
    Bounds& bounds = _known[Key()];
    if (wins)
        bounds.winsIn =
            static_cast<std::int8_t>(bounds.winsIn == 0 ? moves : std::min<int>(bounds.winsIn, moves));
    else if (!OutOfBudget())
        bounds.failsIn = static_cast<std::int8_t>(std::max<int>(bounds.failsIn, moves));
    return wins;
}

/// Plays the attacker's `mv` and tells whether it checks and every reply still loses within the rest.
bool CheckMateSolver::MoveWins(int mv, int moves) {
    if (!_pos.makeMove(mv))
        return false;
    const bool wins = _pos.inCheck() && DefenceFails(moves - 1);
    _pos.UndoMakeMove();
    return wins;
}

bool CheckMateSolver::DefenceFails(int moves) {
    const MoveList replies = _pos.PlayableMoves();
    if (replies.empty())
        return true;
    if (moves == 0)
        return false;
    for (int reply : replies) {
        _pos.makeMove(reply);
        const bool lost = Wins(moves);
        _pos.UndoMakeMove();
        if (!lost)
            return false;
    }
    return true;
}

std::vector<int> CheckMateSolver::WinningFirstMoves(int moves) {
    std::vector<int> found;
    for (int mv : _pos.PlayableMoves())
        if (MoveWins(mv, moves))
            found.push_back(mv);
    return found;
}

int CheckMateSolver::DistanceAfterReply(int maxMoves) {
    for (int moves = 1; moves <= maxMoves; ++moves)
        if (Wins(moves))
            return moves;
    return 0;
}

std::vector<int> CheckMateSolver::PrincipalLine(int moves) {
    std::vector<int> line;
    for (int left = moves; left > 0;) {
        // Every check that mates within the exact distance is a quickest one.
        const auto first = WinningFirstMoves(left);
        if (first.empty())
            break;
        _pos.makeMove(first.front());
        line.push_back(first.front());

        // The defender's longest resistance; none is left after mate.
        int longest = 0;
        int chosen = 0;
        for (int reply : _pos.PlayableMoves()) {
            _pos.makeMove(reply);
            const int distance = DistanceAfterReply(left - 1);
            _pos.UndoMakeMove();
            if (distance > longest) {
                longest = distance;
                chosen = reply;
            }
        }
        if (chosen == 0)
            break;
        _pos.makeMove(chosen);
        line.push_back(chosen);
        left = longest;
    }
    for (std::size_t i = 0; i < line.size(); ++i)
        _pos.UndoMakeMove();
    return line;
}

} // namespace Tool
