/*
 * Yields a node's moves in stages, each `next` call resuming at the stored phase and falling
 * through when a stage has nothing to offer. Move generation waits until the hash move and killers
 * are used up, except in check, where the constructor generates and sorts everything at once.
 */
#include "engine/MoveSort.h"

#include "engine/QiyoSearch.h"

#include <limits>

namespace Game {

MoveSort::MoveSort(int mvHash, QiyoPosition& pos, std::span<const Killers> killerTable,
                   const HistoryTable& historyTable)
    : pos(pos), historyTable(historyTable) {
    if (pos.inCheck()) {
        // Few moves answer a check, and the search wants to know whether there is just one.
        phase = PHASE_REST;
        mvs = pos.PlayableMoves();
        // The member `mvHash` stays 0 here, as do the killers; otherwise the last phase would skip
        // those moves as already handed out.
        SortByHistory(mvHash);
        singleReply = mvs.size() == 1;
    } else {
        this->mvHash = mvHash;
        mvKiller1 = killerTable[pos.distance][0];
        mvKiller2 = killerTable[pos.distance][1];
    }
}

void MoveSort::SortByHistory(int mvFirst) {
    for (int mv : mvs)
        vls.push_back(mv == mvFirst ? std::numeric_limits<int>::max() : historyTable[pos.historyIndex(mv)]);
    QiyoSearch::shellSort(mvs, vls);
}

int MoveSort::next() {
    switch (phase) {
    case PHASE_HASH:
        phase = PHASE_KILLER_1;
        // Remembered moves may come from another position, so each is tested on this board first.
        if (pos.legalMove(mvHash))
            return mvHash;
        [[fallthrough]];
    case PHASE_KILLER_1:
        phase = PHASE_KILLER_2;
        if (mvKiller1 != mvHash && pos.legalMove(mvKiller1))
            return mvKiller1;
        [[fallthrough]];
    case PHASE_KILLER_2:
        phase = PHASE_GEN_MOVES;
        if (mvKiller2 != mvHash && pos.legalMove(mvKiller2))
            return mvKiller2;
        [[fallthrough]];
    case PHASE_GEN_MOVES:
        phase = PHASE_REST;
        mvs = pos.GenerateMoves();
        // The hash move has had its turn, so none is put first.
        SortByHistory(0);
        [[fallthrough]];
    case PHASE_REST:
        while (index < mvs.size())
            if (const int mv = mvs[index++]; mv != mvHash && mv != mvKiller1 && mv != mvKiller2)
                return mv;
    }
    return 0;
}

} // namespace Game
