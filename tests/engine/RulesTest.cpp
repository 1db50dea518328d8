/*
 * Checks generation, capture values, mate and repetition against known results, then runs
 * generator and search on boards no game could reach. The repetition tests play moves out, since a
 * parsed board has no history to look back on.
 */
#include "Moves.h"

#include "engine/Perft.h"
#include "engine/QiyoSearch.h"

#include <algorithm>

using namespace Game;
using namespace Game::QiyoDef;
using namespace Game::QiyoUtil;

namespace {

constexpr const char* MIDDLE_GAME = "1rbaka2R/5r3/6n2/2p1p1p2/4P1bP1/PpC3Bc1/1nPR2P2/2N2AN2/1c2K1p2/2BAC4 w";

} // namespace

TEST(Perft, FromTheStart) {
    QiyoPosition pos(START_FEN);
    const std::uint64_t counts[] = {1, 44, 1920, 79666, 3290240, 133312995};
    for (int depth = 0; depth <= 5; ++depth)
        EXPECT_EQ(Perft(pos, depth), counts[depth]) << depth;
}

TEST(Perft, WithChecksAndPins) {
    QiyoPosition pos(MIDDLE_GAME);
    EXPECT_EQ(Perft(pos, 4), 4485547u);
    pos.ParseFen("4kcP1N/8n/3rb4/9/9/9/9/3p1A3/4K4/5CB2 w");
    EXPECT_EQ(Perft(pos, 4), 92741u);
}

TEST(Rules, CapturesComeWithTheirValues) {
    MoveList values;
    // Passing a list for the values leaves the quiet moves out: of the 44 moves at the start just
    // the two cannon captures remain.
    EXPECT_EQ(Listed(QiyoPosition(START_FEN).GenerateMoves(&values)), Moves("17-10 77-70"));
    EXPECT_EQ(Listed(values), (std::vector{26, 26}));

    MoveList pawnValues;
    const QiyoPosition pawnAmongEnemies("9/9/4r4/3aPn3 w");
    EXPECT_EQ(Listed(pawnAmongEnemies.GeneratePieceMove(SRC(ConvertMV("43-42")), &pawnValues)),
              Moves("43-42 43-33 43-53"));
    EXPECT_EQ(Listed(pawnValues), (std::vector{38, 8, 28}));
}

TEST(Rules, LegalMoveAgreesWithTheGenerator) {
    const RandomSource random = SeededRandom(2);
    QiyoPosition pos(MIDDLE_GAME);
    for (int ply = 0; ply < 60 && !pos.isMate(); ++ply) {
        std::vector<int> accepted;
        // A code packs source and target into 16 bits, so this loop tries them all in rising
        // order, and the generated list has to be sorted to match. A move listed twice would fail
        // too.
        for (int mv = 0; mv < 65536; ++mv)
            if (pos.legalMove(mv))
                accepted.push_back(mv);
        auto generated = Listed(pos.GenerateMoves());
        std::ranges::sort(generated);
        ASSERT_EQ(accepted, generated) << pos.GenerateFen();

        const MoveList moves = pos.PlayableMoves();
        pos.makeMove(moves[random(moves.size())]);
    }
}

TEST(Rules, HavingNoMoveIsMateWithOrWithoutCheck) {
    // On the second board the king is not attacked, but rank 1 is covered and on file 4 it would
    // face the other king, so having no move counts as mate.
    const struct {
        const char* fen;
        bool check, mate;
    } cases[] = {
        {"1R1k5/R8/9/9/9/9/9/9/9/4K4 b", true, true},
        {"3k5/R8/9/9/9/9/9/9/9/4K4 b", false, true},
        {"1R1k5/9/9/9/9/9/9/9/9/4K4 b", true, false},
        {"1R1r5/9/9/9/9/9/9/9/9/4K4 b", false, false},
    };
    for (const auto& [fen, check, mate] : cases) {
        const QiyoPosition pos(fen);
        EXPECT_EQ(pos.Checked(), check) << fen;
        EXPECT_EQ(pos.isMate(), mate) << fen;
    }
}

TEST(Repetition, CountsEarlierOccurrencesSinceTheHistoryBegan) {
    QiyoPosition pos(START_FEN);
    Play(pos, KNIGHTS_OUT_AND_BACK);
    EXPECT_EQ(pos.repStatus(1), QiyoPosition::REPEATED);
    EXPECT_EQ(pos.repStatus(2), 0);
    Play(pos, KNIGHTS_OUT_AND_BACK);
    EXPECT_EQ(pos.repValue(pos.repStatus(2)), -DRAW_VALUE);

    // Board and side to move are the same again after two null moves, but the look back ends at a
    // null move.
    pos.nullMove();
    pos.nullMove();
    EXPECT_EQ(pos.repStatus(1), 0);
}

TEST(Repetition, PerpetualCheckLosesUnlessMutual) {
    QiyoPosition pos("3k5/R8/9/9/9/9/9/9/9/4K4 w");
    Play(pos, "01-00 30-31 00-01 31-30");
    // The 2 in status 3 marks the side to move as the one giving check throughout, the 4 in status
    // 5 its opponent, and 7 holds both and is a draw. The ban value shrinks with the plies played,
    // by 4 and then by 5.
    EXPECT_EQ(pos.repStatus(1), 3);
    EXPECT_EQ(pos.repValue(3), 4 - BAN_VALUE);
    Play(pos, "01-00");
    EXPECT_EQ(pos.repStatus(1), 5);
    EXPECT_EQ(pos.repValue(5), BAN_VALUE - 5);
    EXPECT_EQ(pos.repValue(7), DRAW_VALUE);
}

// The sanitizers and the engine's assertions watch over the next two as well.

TEST(ImpossibleBoards, HoldMoreMovesThanAnyGame) {
    // The white rooks capture straight up or down: 9 moves from the top rank and 18 from each of
    // the other four white ranks, 81 in all.
    QiyoPosition pos("RRRRRRRRR/rrrrrrrrr/RRRRRRRRR/rrrrrrrrr/RRRRRRRRR/"
                     "rrrrrrrrr/RRRRRRRRR/rrrrrrrrr/RRRRRRRRR/rrrrrrrrr w");
    EXPECT_EQ(pos.GenerateMoves().size(), 81);
    // Here no two rooks share a rank or file, so each has 8 + 9 = 17 moves.
    pos.ParseFen("R8/1R7/2R6/3R5/4R4/5R3/6R2/7R1/8R/9 w");
    EXPECT_EQ(pos.GenerateMoves().size(), 9 * 17);
    EXPECT_TRUE(pos.legalMove(QiyoSearch(pos, 16, {}).searchMain(3, 10000)));
}

TEST(ImpossibleBoards, AreSearchedWithoutLeavingTheBoard) {
    const RandomSource random = SeededRandom(3);
    constexpr std::string_view letters = "KABNRCPkabnrcp";
    QiyoPosition pos;
    QiyoSearch search(pos, 8, {});
    for (int board = 0; board < 300; ++board) {
        std::string fen;
        for (int sq = 1; sq <= 90; ++sq) {
            fen += random(5) == 0 ? letters[random(letters.size())] : 'x';
            fen += sq == 90 ? (board % 2 ? " b" : " w") : sq % 9 == 0 ? "/" : "";
        }
        pos.ParseFen(fen);
        ASSERT_TRUE(std::ranges::all_of(pos.GenerateMoves(), MoveInBoard)) << fen;
        const int mv = search.searchMain(2, 10000);
        // The search plays on the shared position itself and has to leave it as it was.
        ASSERT_EQ(pos, QiyoPosition(fen));
        ASSERT_TRUE(pos.isMate() ? mv == 0 : pos.makeMove(mv)) << fen;
    }
}
