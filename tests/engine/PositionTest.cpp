/*
 * Drives a position through text, moves and undo, and compares it with a copy taken before or with
 * one parsed afresh. Comparing whole positions shows up state that has fallen out of step. The
 * later tests feed in codes and texts that are no move and expect a refusal.
 */
#include "Moves.h"

#include <climits>

using namespace Game;
using namespace Game::QiyoDef;
using namespace Game::QiyoUtil;

TEST(Position, StartsBalanced) {
    const QiyoPosition pos(START_FEN);
    EXPECT_EQ(pos.GenerateFen(), START_FEN);
    EXPECT_EQ(pos.vlWhite, 888);
    EXPECT_EQ(pos.vlBlack, 888);
    EXPECT_EQ(pos.evaluate(), 3);
}

// Books already in players' hands are filed under these values.
TEST(Position, HashesNeverChange) {
    const QiyoPosition start(START_FEN);
    EXPECT_EQ(start.zobristKey, -421837250);
    EXPECT_EQ(start.zobristLock, 86398677);

    const QiyoPosition blackToMove("4k4/9/9/9/9/2r6/9/9/4A4/3K1R3 b");
    EXPECT_EQ(blackToMove.zobristKey, 72779339);
    EXPECT_EQ(blackToMove.zobristLock, 535846236);
}

TEST(Position, ReadsWhatItCanOfAnyFen) {
    // Parsing clips instead of failing. In 9RR the digit stops on the last file, the first R lands
    // there and the second is dropped, giving 8R. The text with a zero byte needs its length of 5,
    // or it would end early.
    const std::pair<std::string, std::string> cases[] = {
        {"4k4/9/9/9/9/9/9/9/9/3K5 b - - 0 1", "4k4/9/9/9/9/9/9/9/9/3K5 b"},
        {"4k4/9/9/9/9/9/9/9/9/3K5 r", "4k4/9/9/9/9/9/9/9/9/3K5 w"},
        {"4k4", "4k4/9/9/9/9/9/9/9/9/9 w"},
        {"ehEH", "bnBN5/9/9/9/9/9/9/9/9/9 w"},
        {"rXr", "r1r6/9/9/9/9/9/9/9/9/9 w"},
        {"9RR/rrrrrrrrrrrr5r", "8R/rrrrrrrrr/9/9/9/9/9/9/9/9 w"},
        {"/////////R/bR/R/R", "9/9/9/9/9/9/9/9/9/R8 b"},
        {std::string("\xff\0-0k", 5), "k8/9/9/9/9/9/9/9/9/9 w"},
        {"", "9/9/9/9/9/9/9/9/9/9 w"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(QiyoPosition(text).GenerateFen(), expected) << text;
}

TEST(Position, ParsingLeavesNothingOfTheLastGame) {
    const char* ending = "4k4/9/9/9/9/9/9/9/9/3KR4 b";
    QiyoPosition pos(START_FEN);
    Play(pos, "77-70");
    pos.ParseFen(ending);
    EXPECT_EQ(pos, QiyoPosition(ending));
    EXPECT_TRUE(pos.inCheck());
}

TEST(Position, StaysInStepThroughAGameAndBack) {
    const RandomSource random = SeededRandom(1);
    QiyoPosition pos(START_FEN);
    std::vector<QiyoPosition> before;
    while (before.size() < 200 && !pos.isMate()) {
        before.push_back(pos);
        pos.nullMove();
        pos.undoNullMove();
        ASSERT_EQ(pos, before.back());

        const MoveList moves = pos.PlayableMoves();
        const int mv = moves[random(moves.size())];
        ASSERT_TRUE(pos.makeMove(mv));
        EXPECT_EQ(pos.captured(), before.back().squares[DST(mv)] != 0);

        // A parsed position has no moves behind it, so the copy drops its own before the two are
        // compared.
        QiyoPosition withoutHistory = pos;
        withoutHistory.SetIrrev();
        ASSERT_EQ(withoutHistory, QiyoPosition(pos.GenerateFen()));
    }
    for (; !before.empty(); before.pop_back()) {
        pos.UndoMakeMove();
        ASSERT_EQ(pos, before.back());
    }
}

TEST(Position, RefusesToUncoverItsKing) {
    QiyoPosition pos("4k4/9/9/9/9/9/9/4N4/9/4K4 w");
    const QiyoPosition before = pos;
    // Leaving 47 lets the two kings face each other on file 4. legalMove looks at the knight's
    // step alone, so makeMove has to refuse the move and restore the board.
    const int mv = ConvertMV("47-35");
    EXPECT_TRUE(pos.legalMove(mv));
    EXPECT_FALSE(pos.makeMove(mv));
    EXPECT_EQ(pos, before);
}

TEST(Position, RefusesCodesThatAreNoMove) {
    QiyoPosition pos("4k4/9/9/9/9/9/9/9/9/R2K5 w");
    const QiyoPosition before = pos;
    const int rook = COORD_XY(FILE_LEFT, RANK_BOTTOM);
    const int fromEmptySquare = ConvertMV("55-56"), withEnemyPiece = ConvertMV("40-41");
    // The targets shifted by 256 share their low 16 bits with the good move to rook + 1, so a
    // check of those bits alone would accept them. rook + 3 holds the own king.
    for (int mv : {0, -1, INT_MIN, INT_MAX, MOVE(rook, rook), MOVE(rook, rook - 1), MOVE(rook, rook + 16),
                   MOVE(rook, rook + 3), MOVE(rook, rook + 1 + 256), MOVE(rook, rook + 1 - 256),
                   MOVE(0, rook), fromEmptySquare, withEnemyPiece}) {
        EXPECT_FALSE(pos.legalMove(mv)) << mv;
        EXPECT_FALSE(pos.makeMove(mv)) << mv;
    }
    EXPECT_EQ(pos, before);
}

TEST(Position, NoIntegerIsLookedUpOutsideATable) {
    const QiyoPosition pos(START_FEN);
    // Cut to a byte, 256 + 199 would become 199, a square inside the fort.
    for (int sq : {INT_MIN, -1, 256, 256 + 199, INT_MAX}) {
        EXPECT_FALSE(IN_BOARD(sq) || IN_FORT(sq)) << sq;
        EXPECT_FALSE(KING_SPAN(255, sq) || ADVISOR_SPAN(sq, 0) || BISHOP_SPAN(0, sq)) << sq;
        EXPECT_EQ(KNIGHT_PIN(199, sq), 199);
        EXPECT_EQ(PIECE_TO_CHAR(sq), '\0');
        EXPECT_TRUE(pos.GeneratePieceMove(sq).empty()) << sq;
    }
}

TEST(MoveText, GivesItsCodeOrZero) {
    // File comes before rank, and a square is (rank + 3) * 16 + file + 3. So 00 is 51, 01 is 67,
    // and the code is 51 + 67 * 256 = 17203.
    EXPECT_EQ(ConvertMV("00-01"), 17203);
    EXPECT_EQ(ConvertMV("0-1"), 17203);
    EXPECT_EQ(ConvertMV("89-47"), MOVE(203, 167));
    for (const char* text : {"", "-", "00", "00-", "-01", "00-01-02", "000-01", "90-01", "00-99", "a0-01",
                             "00--1", "+1-01", "00-01 ", "99999999999-01"})
        EXPECT_EQ(ConvertMV(text), 0) << text;
}
