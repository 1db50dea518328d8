/*
 * Stores and probes single entries in a table tied to a position, so moves played on that position
 * change what a probe finds.
 */
#include "Moves.h"

#include "engine/TranspositionTable.h"

using namespace Game;
using namespace Game::QiyoDef;

namespace {

constexpr int MISS = TranspositionTable::MISS;
constexpr int STORED_MOVE = 17203;

/// A table of one slot, which every position competes for.
struct Transpositions : testing::Test {
    Transpositions() { table.Clear(); }
    int Probe(int depth) { return table.probeHash(-100, 100, depth, mv); }

    QiyoPosition pos{START_FEN};
    TranspositionTable table{pos, 0};
    int mv = 0;
};

} // namespace

TEST_F(Transpositions, AScoreNotWorthKeepingLeavesTheOldEntryWhole) {
    for (int vl : {-DRAW_VALUE, BAN_VALUE - 2, 2 - BAN_VALUE}) {
        table.Clear();
        table.recordHash(HASH_BETA, 50, 2, STORED_MOVE);
        table.recordHash(HASH_PV, vl, 6, 0);

        // The stored 50 is a lower bound from depth 2. It settles a window ending at 40 but not
        // one ending at 100, and nothing asked at depth 6.
        EXPECT_EQ(Probe(2), MISS) << "a bound has become exact";
        EXPECT_EQ(table.probeHash(0, 40, 6, mv), MISS) << "a shallow result has become deep";
        EXPECT_EQ(table.probeHash(0, 40, 2, mv), 50);
        EXPECT_EQ(mv, STORED_MOVE);
    }
}

TEST_F(Transpositions, AMateIsCountedFromTheProbingNodeAndHoldsAtAnyDepth) {
    table.recordHash(HASH_PV, MATE_VALUE - 3, 1, STORED_MOVE);
    Play(pos, "79-67");
    // The new position falls in the same slot but must not be given the other one's score or move.
    EXPECT_EQ(Probe(1), MISS);
    EXPECT_EQ(mv, 0);
    Play(pos, "70-62 67-79 62-70");
    // The mate lay 3 plies beyond the start position, which comes back after 4 plies of play, so
    // it now counts 3 + 4 = 7.
    EXPECT_EQ(Probe(5), MATE_VALUE - 7);
}
