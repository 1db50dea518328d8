#include "engine/QiyoSearch.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <limits>
#include <utility>

namespace Game {

using namespace QiyoDef;
using namespace QiyoUtil;

namespace {

/// How many times longer than the last iteration the next one is expected to take.
constexpr int ITERATION_GROWTH = 6;

/// Beyond the horizon no advisor or bishop is taken, and a pawn only in its own half.
bool IsWorthFollowing(int mv, int vlCapture, int side) {
    return vlCapture >= (HOME_HALF(DST(mv), side) ? 20 : 10);
}

} // namespace

QiyoSearch::QiyoSearch(QiyoPosition& pos, int hashLevel, SearchSources sources)
    : pos(pos), _sources(std::move(sources)), _transpositions(pos, hashLevel) {}

int QiyoSearch::searchMain(int depth, int millis) {
    _score = 0;
    _nodes = 0;
    mvResult = PlayableBookMove();
    if (mvResult > 0)
        return mvResult;

    Reset();
    for (int iteration = 1; iteration <= std::min(depth, MAX_ITERATIONS); ++iteration) {
        const auto began = ElapsedMillis();
        _score = searchRoot(iteration, millis);
        if (std::abs(_score) > WIN_VALUE || allMillis > millis)
            break;
        if (allMillis + ITERATION_GROWTH * (ElapsedMillis() - began) > 2 * std::int64_t{millis})
            break;
    }
    return mvResult;
}

/// The book's move, unless it is illegal or brings a position about for the fourth time.
int QiyoSearch::PlayableBookMove() {
    const int mv = pos.bookMove(_sources.book, _sources.random);
    if (!pos.makeMove(mv))
        return 0;
    const bool repeats = pos.repStatus(3) != 0;
    pos.UndoMakeMove();
    return repeats ? 0 : mv;
}

void QiyoSearch::Reset() {
    _transpositions.Clear();
    killerTable = {};
    historyTable = {};
    pos.distance = 0;
    allMillis = 0;
    startTime = _sources.clock();
}

int QiyoSearch::searchRoot(int depth, int millis) {
    int vlBest = -MATE_VALUE;
    bool isFirst = true;
    MoveSort sort(mvResult, pos, killerTable, historyTable);
    while (const int mv = sort.next()) {
        if (!pos.makeMove(mv))
            continue;
        const int newDepth = pos.inCheck() ? depth : depth - 1;
        int vl;
        if (std::exchange(isFirst, false)) {
            vl = -searchFull(-MATE_VALUE, MATE_VALUE, newDepth, true);
        } else {
            vl = -searchFull(-vlBest - 1, -vlBest, newDepth, false);
            if (vl > vlBest)
                vl = -searchFull(-MATE_VALUE, -vlBest, newDepth, true);
        }
        pos.UndoMakeMove();

        if (vl > vlBest) {
            mvResult = mv;
            vlBest = Blurred(vl);
        }
        allMillis = ElapsedMillis();
        if (allMillis > millis)
            break;
    }
    if (mvResult > 0)
        setBestMove(mvResult, depth);
    return vlBest;
}

int QiyoSearch::searchFull(int vlAlpha, int vlBeta, int depth, bool noNull) {
    // 1. At the horizon only captures and checks are played out.
    if (depth <= 0)
        return searchQuiesc(vlAlpha, vlBeta);
    ++_nodes;

    // 2. Even being mated here would be good enough.
    if (pos.mateValue() >= vlBeta)
        return pos.mateValue();

    // 3. A repetition ends the line.
    if (const int status = pos.repStatus(1))
        return pos.repValue(status);

    // 4. The position may have been searched already.
    int mvHash;
    if (const int vl = _transpositions.probeHash(vlAlpha, vlBeta, depth, mvHash);
        vl > TranspositionTable::MISS)
        return vl;

    if (pos.distance == LIMIT_DEPTH)
        return pos.evaluate();

    // 5. If passing is good enough, so is a move. With little material any move may do harm, so there
    //    a shallower search has to agree.
    if (!noNull && !pos.inCheck() && pos.nullOkay()) {
        pos.nullMove();
        const int vl = -searchFull(-vlBeta, 1 - vlBeta, depth - NULL_DEPTH - 1, true);
        pos.undoNullMove();
        if (vl >= vlBeta &&
            (pos.nullSafe() || searchFull(vlAlpha, vlBeta, depth - NULL_DEPTH, true) >= vlBeta))
            return vl;
    }

    // 6. No short cut: try the moves.
    return SearchMoves(vlAlpha, vlBeta, depth, mvHash);
}

int QiyoSearch::SearchMoves(int vlAlpha, int vlBeta, int depth, int mvHash) {
    HashFlag hashFlag = HASH_ALPHA;
    int vlBest = -MATE_VALUE;
    int mvBest = 0;
    bool isFirst = true;
    MoveSort sort(mvHash, pos, killerTable, historyTable);
    while (const int mv = sort.next()) {
        if (!pos.makeMove(mv))
            continue;
        // Checks and forced replies cost no depth.
        const int newDepth = pos.inCheck() || sort.singleReply ? depth : depth - 1;
        // Later moves are expected to be worse, which an empty window proves cheaply.
        int vl;
        if (std::exchange(isFirst, false)) {
            vl = -searchFull(-vlBeta, -vlAlpha, newDepth, false);
        } else {
            vl = -searchFull(-vlAlpha - 1, -vlAlpha, newDepth, false);
            if (vl > vlAlpha && vl < vlBeta)
                vl = -searchFull(-vlBeta, -vlAlpha, newDepth, false);
        }
        pos.UndoMakeMove();

        if (vl <= vlBest)
            continue;
        vlBest = vl;
        if (vl >= vlBeta) {
            hashFlag = HASH_BETA;
            mvBest = mv;
            break;
        }
        if (vl > vlAlpha) {
            hashFlag = HASH_PV;
            mvBest = mv;
            vlAlpha = vl;
        }
    }

    if (vlBest == -MATE_VALUE)
        return pos.mateValue();
    _transpositions.recordHash(hashFlag, vlBest, depth, mvBest);
    if (mvBest > 0)
        setBestMove(mvBest, depth);
    return vlBest;
}

int QiyoSearch::searchQuiesc(int vlAlpha, int vlBeta) {
    ++_nodes;
    assert(pos.distance <= LIMIT_DEPTH);
    if (pos.mateValue() >= vlBeta)
        return pos.mateValue();
    if (const int status = pos.repStatus(1))
        return pos.repValue(status);
    if (pos.distance == LIMIT_DEPTH)
        return pos.evaluate();

    int vlBest = -MATE_VALUE;
    const auto cutsOff = [&](int vl) {
        if (vl <= vlBest)
            return false;
        vlBest = vl;
        vlAlpha = std::max(vl, vlAlpha);
        return vl >= vlBeta;
    };

    // A side that is not in check need not capture at all.
    if (!pos.inCheck() && cutsOff(pos.evaluate()))
        return vlBest;

    for (int mv : pos.inCheck() ? SortedEvasions() : SortedCaptures()) {
        if (!pos.makeMove(mv))
            continue;
        const int vl = -searchQuiesc(-vlBeta, -vlAlpha);
        pos.UndoMakeMove();
        if (cutsOff(vl))
            return vlBest;
    }
    return vlBest == -MATE_VALUE ? pos.mateValue() : vlBest;
}

MoveList QiyoSearch::SortedEvasions() const {
    MoveList mvs = pos.GenerateMoves();
    MoveList vls;
    for (int mv : mvs)
        vls.push_back(historyTable[pos.historyIndex(mv)]);
    shellSort(mvs, vls);
    return mvs;
}

MoveList QiyoSearch::SortedCaptures() const {
    MoveList vls;
    MoveList mvs = pos.GenerateMoves(&vls);
    shellSort(mvs, vls);
    int count = 0;
    while (count < mvs.size() && IsWorthFollowing(mvs[count], vls[count], pos.sdPlayer))
        ++count;
    mvs.Truncate(count);
    return mvs;
}

void QiyoSearch::setBestMove(int mv, int depth) {
    // Saturates, below the value that puts the hash move first.
    constexpr int ceiling = std::numeric_limits<int>::max() - 1 - MAX_ITERATIONS * MAX_ITERATIONS;
    int& history = historyTable[pos.historyIndex(mv)];
    history = std::min(history, ceiling) + depth * depth;

    Killers& killers = killerTable[pos.distance];
    if (killers[0] != mv)
        killers = {mv, killers[0]};
}

/// Adds the random term to a root score. Wins and losses stay exact.
int QiyoSearch::Blurred(int vl) {
    if (std::abs(vl) >= WIN_VALUE)
        return vl;
    vl += _sources.random(RANDOMNESS);
    vl -= _sources.random(RANDOMNESS);
    return pos.UnlikeDraw(vl);
}

std::int64_t QiyoSearch::ElapsedMillis() const {
    return static_cast<std::int64_t>(_sources.clock() - startTime);
}

void QiyoSearch::shellSort(MoveList& mvs, MoveList& vls) {
    static_assert(MoveList::CAPACITY <= SHELL_STEP[7]);
    assert(mvs.size() == vls.size());
    const int count = mvs.size();
    int level = 1;
    while (SHELL_STEP[level] < count)
        ++level;

    while (--level > 0) {
        const int gap = SHELL_STEP[level];
        for (int i = gap; i < count; ++i) {
            const int mv = mvs[i];
            const int vl = vls[i];
            int hole = i;
            for (; hole >= gap && vls[hole - gap] < vl; hole -= gap) {
                mvs[hole] = mvs[hole - gap];
                vls[hole] = vls[hole - gap];
            }
            mvs[hole] = mv;
            vls[hole] = vl;
        }
    }
}

} // namespace Game
