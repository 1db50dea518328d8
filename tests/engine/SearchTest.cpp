/*
 * Checks the search's move, score, node count and use of time on fixed positions, then its
 * strength in whole games. A search works on the position it was given, so tests can parse a new
 * board into that position and search again.
 */
#include "Moves.h"

#include "engine/QiyoSearch.h"

#include <climits>
#include <set>

using namespace Game;
using namespace Game::QiyoDef;

namespace {

constexpr int BUDGET = 10000;

/// Plays one game and returns the winning side, or -1 for a draw.
int PlayGame(int redDepth, int blackDepth, std::uint32_t seed) {
    QiyoPosition pos(START_FEN);
    QiyoSearch search(pos, 16, {.random = SeededRandom(seed)});
    for (int ply = 0; ply < 200; ++ply) {
        EXPECT_TRUE(pos.makeMove(search.searchMain(pos.sdPlayer == 0 ? redDepth : blackDepth, BUDGET)));
        // After the move the turn has passed on: a side to move that is mated has lost, and a
        // positive repetition value is in its favour.
        if (pos.isMate())
            return 1 - pos.sdPlayer;
        if (const int status = pos.repStatus(2)) {
            const int vl = pos.repValue(status);
            // A draw can come back with either sign, hence abs.
            return std::abs(vl) == DRAW_VALUE ? -1 : vl > 0 ? pos.sdPlayer : 1 - pos.sdPlayer;
        }
    }
    return -1;
}

/// Wins less losses of the deeper search, which takes red and black in turn.
int MatchLead(int deeper, int shallower, int games) {
    int lead = 0;
    for (int game = 0; game < games; ++game) {
        const int side = game % 2;
        const int winner = side == 0 ? PlayGame(deeper, shallower, game) : PlayGame(shallower, deeper, game);
        if (winner >= 0)
            lead += winner == side ? 1 : -1;
    }
    return lead;
}

} // namespace

// Any change to move order, sorting, hashing or pruning shows in these numbers. A speed-up must keep them.
TEST(Search, Signature) {
    // The first move, 42436, is 196 + 165 * 256, that is 19-27 in move text. No random source is
    // passed, so the results can be repeated exactly.
    const struct {
        std::string_view fen;
        int mv, score;
        std::uint64_t nodes;
    } cases[] = {
        {START_FEN, 42436, 3, 74363},
        {"1rbaka2R/5r3/6n2/2p1p1p2/4P1bP1/PpC3Bc1/1nPR2P2/2N2AN2/1c2K1p2/2BAC4 w", 35461, -167, 81686},
        {"4kcP1N/8n/3rb4/9/9/9/9/3p1A3/4K4/5CB2 w", 14393, -107, 7145},
        {"2bakab2/5r3/1cn3n1c/p1p3p1p/4p2R1/1CPN1r3/P3P1P1P/3C2N2/3R5/2BAKAB2 b", 22325, -26, 684247},
        {"2b1k4/3Ra4/n3b4/p1p1p3p/6rn1/2P4Nr/P3PR3/6N1C/7c1/2BAKAB2 w", 47046, 27, 498560},
        {"4ka3/9/8b/4C4/9/4R4/P7P/4B4/4A4/3K1A3 w", 34951, 378, 549483},
        {"3k5/4a4/4b4/2p6/6n2/2N6/4P4/4B4/4A4/4K4 b", 30053, 1, 16958},
        {"4k4/9/9/9/9/2r6/9/9/4A4/3K1R3 b", 50565, 14, 7138},
    };
    // One search serves them all, which also shows that nothing carries over.
    QiyoPosition pos;
    QiyoSearch search(pos, 16, {});
    for (const auto& [fen, mv, score, nodes] : cases) {
        pos.ParseFen(fen);
        EXPECT_EQ(search.searchMain(6, BUDGET), mv) << fen;
        EXPECT_EQ(search.Score(), score) << fen;
        EXPECT_EQ(search.Nodes(), nodes) << fen;
        EXPECT_EQ(pos, QiyoPosition(fen));
    }
}

TEST(Search, StopsDeepeningAtAMateAndKeepsItsScoreExact) {
    QiyoPosition pos("3k5/R8/9/9/9/9/9/9/1R7/4K4 w");
    QiyoSearch search(pos, 16, {.random = SeededRandom(1)});
    search.searchMain(1, BUDGET);
    const auto nodesAtDepthOne = search.Nodes();

    // The mate is one ply away, so the score is MATE_VALUE - 1. Staying below twice the nodes of
    // depth 1 shows that the search did not go on to depth 7. The mated side then gets 0, which is
    // no move.
    ASSERT_TRUE(pos.makeMove(search.searchMain(7, BUDGET)));
    EXPECT_TRUE(pos.isMate());
    EXPECT_EQ(search.Score(), MATE_VALUE - 1);
    EXPECT_LT(search.Nodes(), 2 * nodesAtDepthOne);
    EXPECT_EQ(search.searchMain(5, BUDGET), 0);
}

TEST(Search, TakesAnyDepth) {
    QiyoPosition pos("3k5/9/9/9/9/9/9/9/9/5K3 w");
    QiyoSearch search(pos, 16, {});
    EXPECT_EQ(search.searchMain(0, BUDGET), 0);
    EXPECT_EQ(search.searchMain(INT_MIN, BUDGET), 0);
    // Neither depth nor time sets a practical limit here, so the search has to end by a bound of
    // its own.
    EXPECT_TRUE(pos.legalMove(search.searchMain(INT_MAX, INT_MAX)));
}

TEST(Search, ChanceVariesTheMove) {
    QiyoPosition pos(START_FEN);
    QiyoSearch search(pos, 16, {.random = SeededRandom(1)});
    std::set<int> chosen;
    for (int game = 0; game < 30; ++game)
        chosen.insert(search.searchMain(2, BUDGET));
    EXPECT_GE(chosen.size(), 3u);
}

TEST(Search, KeepsToItsBudget) {
    // A node takes one millisecond on this clock.
    QiyoPosition pos(START_FEN);
    // The lambda refers to search before its constructor has finished, so it must not be called
    // until then. The offset of 5000 rules out reading the clock as time since zero.
    QiyoSearch search(pos, 16, {.clock = [&search] { return 5000.0 + static_cast<double>(search.Nodes()); }});
    const auto millisUsed = [&](int depth, int budget) {
        EXPECT_TRUE(pos.legalMove(search.searchMain(depth, budget)));
        return static_cast<int>(search.Nodes());
    };

    const int oneIteration = millisUsed(1, INT_MAX);
    EXPECT_LT(millisUsed(8, oneIteration / 2), oneIteration) << "it breaks off between root moves";
    const int threeIterations = millisUsed(3, INT_MAX);
    // The 100 milliseconds left over are too few for a fourth iteration, so the node count stays
    // at that of three.
    EXPECT_EQ(millisUsed(8, threeIterations + 100), threeIterations) << "it starts no hopeless iteration";
}

TEST(Match, DepthThreeBeatsDepthOne) {
    // Draws add nothing, so a lead of 14 in 20 games is for example 16 wins, 2 losses and 2 draws.
    EXPECT_GE(MatchLead(3, 1, 20), 14);
}

TEST(Match, DepthFiveBeatsDepthThree) {
    EXPECT_GE(MatchLead(5, 3, 10), 7);
}
