#pragma once

#include "engine/MoveSort.h"
#include "engine/QiyoBook.h"
#include "engine/QiyoPosition.h"
#include "engine/RandomSource.h"
#include "engine/TranspositionTable.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Game {

/// All that a search takes from the outside. Left at `{}` there is no book, time stands still and every
/// draw is 0, so the move depends on nothing but the position and the depth.
struct SearchSources {
    BookTable book = {}; ///< For a game, `QiyoBook::BOOK_DAT()`.
    /// Milliseconds of a monotonic clock.
    std::function<double()> clock = [] { return 0.0; };
    RandomSource random = [](int) { return 0; };
};

/// The computer opponent: plays from the book when it can, and otherwise runs an iterative-deepening
/// principal-variation search. All scores are for the side to move at their node.
class QiyoSearch {
public:
    static constexpr int SHELL_STEP[8] = {0, 1, 4, 13, 40, 121, 364, 1093};
    /// No line is followed further from the root than this, extensions and captures included.
    static constexpr int LIMIT_DEPTH = 8;
    /// The last iteration, whatever depth is asked for. LIMIT_DEPTH has the final say long before.
    static constexpr int MAX_ITERATIONS = 64;
    /// How much shallower the search after a null move is.
    static constexpr int NULL_DEPTH = 2;
    /// Root scores are blurred by less than this, so that games differ.
    static constexpr int RANDOMNESS = 8;

    /// Searches on `pos` itself, which must outlive it, with a table of 2^hashLevel entries.
    QiyoSearch(QiyoPosition& pos, int hashLevel, SearchSources sources);

    /// The move for the side to move, or 0. The budget of `millis` is looked at between root moves only.
    /// Leaves the position as it was, but for `distance`, and carries nothing over to the next call.
    int searchMain(int depth, int millis);

    /// The score of the last `searchMain`; 0 for a book move.
    int Score() const { return _score; }
    /// How many nodes it visited.
    std::uint64_t Nodes() const { return _nodes; }

    /// Sorts both lists by `vls`, highest first. It is not stable, and where it leaves equal values
    /// decides between equal moves: another sort would play other games.
    static void shellSort(MoveList& mvs, MoveList& vls);

private:
    int PlayableBookMove();
    void Reset();
    int searchRoot(int depth, int millis);
    int searchFull(int vlAlpha, int vlBeta, int depth, bool noNull);
    int SearchMoves(int vlAlpha, int vlBeta, int depth, int mvHash);
    int searchQuiesc(int vlAlpha, int vlBeta);
    MoveList SortedEvasions() const;
    MoveList SortedCaptures() const;
    void setBestMove(int mv, int depth);
    int Blurred(int vl);
    std::int64_t ElapsedMillis() const;

    QiyoPosition& pos;
    SearchSources _sources;
    TranspositionTable _transpositions;
    std::array<Killers, LIMIT_DEPTH> killerTable{};
    HistoryTable historyTable{};
    double startTime = 0;
    std::int64_t allMillis = 0; ///< Time used up to the end of the last root move.
    int mvResult = 0;
    int _score = 0;
    std::uint64_t _nodes = 0;
};

} // namespace Game
