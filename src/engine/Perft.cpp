/*
 * Counts by playing each move on the one position and taking it back, so `pos` returns unchanged.
 */
#include "engine/Perft.h"

namespace Game {

std::uint64_t Perft(QiyoPosition& pos, int depth) {
    if (depth <= 0)
        return 1;
    // Legal moves are counted here without being played.
    if (depth == 1)
        return pos.PlayableMoves().size();

    std::uint64_t count = 0;
    for (int mv : pos.GenerateMoves()) {
        if (!pos.makeMove(mv))
            continue;
        count += Perft(pos, depth - 1);
        pos.UndoMakeMove();
    }
    return count;
}

} // namespace Game
