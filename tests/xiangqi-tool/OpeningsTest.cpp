// The book that ships: tools/book/openings.txt and the resource made from it.
#include "engine/QiyoSearch.h"
#include "xiangqi-tool/BookCompiler.h"
#include "xiangqi-tool/Notation.h"
#include "xiangqi-tool/Text.h"

#include <gtest/gtest.h>

#include <set>

using namespace Game;
using QiyoDef::START_FEN;

namespace {

// Holds the book source, the shipped resource and one position that the tests replay lines on.
// Members are initialised in the order they are declared, so resource has to stand before rows,
// which is parsed from it.
struct Openings : testing::Test {
    /// Every move the book can give here.
    std::set<int> Choices() const {
        std::set<int> moves;
        // bookMove passes the number of tickets to the callback, which returns the one to try. The
        // first call thus sets the loop's real end: with a bound of 8, tickets 0 to 7 follow each
        // other. Without a call to it, tickets stays 1 and the loop ends after one turn.
        for (int ticket = 0, tickets = 1; ticket < tickets; ++ticket) {
            moves.insert(pos.bookMove(rows, [&](int bound) {
                tickets = bound;
                return ticket;
            }));
        }
        // 0 stands for no move and must not count as a choice.
        moves.erase(0);
        return moves;
    }

    const Tool::BookCompiler source{Tool::ReadFile(XQ_ROOT "/tools/book/openings.txt")};
    const std::string resource = Tool::ReadFile(XQ_ROOT "/assets/book_data.txt");
    const std::vector<BookRow> rows = QiyoBook::Parse(resource, [](auto& line) { ADD_FAILURE() << line; });
    QiyoPosition pos{START_FEN};
};

/// Searching every position takes a while, so the work is cut into shares that run side by side.
struct OpeningsShare : Openings, testing::WithParamInterface<unsigned> {
    static constexpr unsigned SHARES = 4;
    // As an unsigned number the remainder lies between 0 and 3 even for a negative lock: -1
    // becomes 4294967295, which belongs to share 3. Each position therefore falls into exactly one
    // share.
    bool IsInShare() const { return static_cast<unsigned>(pos.zobristLock) % SHARES == GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(, OpeningsShare, testing::Range(0u, OpeningsShare::SHARES));

} // namespace

TEST_F(Openings, TheResourceIsWhatTheSourceGives) {
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both books in full.
    EXPECT_TRUE(resource == source.Text())
        << "Run: xiangqi-tool book tools/book/openings.txt assets/book_data.txt";
    EXPECT_GE(source.PositionCount(), 500u);
}

TEST_F(Openings, EveryLineCanBePlayedOnEitherWing) {
    for (const Tool::OpeningLine& line : source.Lines()) {
        for (bool mirrored : {false, true}) {
            pos.ParseFen(START_FEN);
            for (int written : line.moves) {
                const int mv = mirrored ? QiyoUtil::MIRROR_MOVE(written) : written;
                // The choice is looked up before the move is made, since the book is asked about
                // the position in front of it.
                ASSERT_TRUE(Choices().contains(mv)) << line.name << ", ply " << pos.mvList.size();
                pos.makeMove(mv);
            }
        }
    }
}

TEST_F(Openings, EachCommonFirstMoveHasAChoiceOfReplies) {
    for (const char* first : {"C2=5", "P7+1", "E3+5", "H2+3", "C2=6", "C2=4"}) {
        pos.ParseFen(START_FEN);
        pos.makeMove(Tool::ParseNotation(pos, first));
        EXPECT_GE(Choices().size(), 3u) << first;
    }
}

TEST_F(Openings, TheEnginePlaysVariedGamesFromItWithoutSearching) {
    QiyoSearch search(pos, 16, {.book = rows, .random = SeededRandom(1)});
    std::set<std::string> reached;
    for (int game = 0; game < 50; ++game) {
        pos.ParseFen(START_FEN);
        for (int ply = 0; ply < 8; ++ply) {
            ASSERT_TRUE(pos.makeMove(search.searchMain(5, 10000)));
            // No nodes were searched, so the move came from the book.
            ASSERT_EQ(search.Nodes(), 0u) << pos.GenerateFen();
        }
        reached.insert(pos.GenerateFen());
    }
    EXPECT_GE(reached.size(), 25u);
}

TEST_P(OpeningsShare, NoLineLosesMaterial) {
    // The worth of an advisor or bishop, the least of the pieces. Placement alone swings a sound
    // opening's score by nearly as much.
    constexpr int smallestPiece = 20;
    QiyoSearch search(pos, 16, {});
    // Lines share their first positions, so each is searched once, in the first line that reaches
    // it.
    std::set<std::int32_t> judged;
    for (const Tool::OpeningLine& line : source.Lines()) {
        pos.ParseFen(START_FEN);
        for (int mv : line.moves) {
            pos.makeMove(mv);
            if (!IsInShare() || !judged.insert(pos.zobristLock).second)
                continue;
            search.searchMain(5, 10000);
            // The move is already made, so the score is read for the opponent, and a high one
            // means the line gave something away. The ply is one less than the list's size to
            // match the number the wing test prints.
            EXPECT_LT(search.Score(), smallestPiece) << line.name << ", ply " << pos.mvList.size() - 1;
        }
    }
}
