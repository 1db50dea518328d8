/*
 * Follows the opening book from text to played move: Parse turns text into rows of position lock,
 * move and weight, bookMove picks a row for a position, and the search plays it. Each test gets a
 * new start position and an error list filled through log. Only the Init test touches the book
 * shared by the process.
 */
#include "Moves.h"

#include "engine/QiyoSearch.h"

#include <climits>

using namespace Game;
using namespace Game::QiyoDef;
using namespace Game::QiyoUtil;

namespace {

struct Book : testing::Test {
    QiyoPosition pos{START_FEN};
    std::vector<std::string> errors;
    QiyoBook::ErrorLog log = [this](const std::string& line) { errors.push_back(line); };
};

} // namespace

TEST_F(Book, ReadsSignsAndWhiteSpace) {
    const std::vector<BookRow> rows = {{INT_MIN, 17203, 1}, {7, 2, 0}};
    EXPECT_EQ(QiyoBook::Parse("-2147483648,17203,1,\r\n +7 ,\t2,0\n", log), rows);
    EXPECT_EQ(QiyoBook::Parse("-2147483648,17203,1,7,2,0,\n", log), rows);
    EXPECT_TRUE(QiyoBook::Parse(" \n", log).empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Book, MalformedTextGivesOneErrorAndNoRows) {
    // Two of these fail for how their rows fit together: in 5,2,3,4,2,3 the first column falls
    // from 5 to 4, and in 1,2,2147483647,1,3,1 the weights under 1 add up past INT_MAX.
    for (const char* text :
         {"1,2", "1,2,3,4", "1,2,3,4,,6", "1,2,3,4,5,six", "1,2,3 4,5,6", "1,2,3.5", "+-1,2,3",
          "2147483648,2,3", "5,2,3,4,2,3", "1,2,-3", "1,2,2147483647,1,3,1", ","}) {
        errors.clear();
        EXPECT_TRUE(QiyoBook::Parse(text, log).empty()) << text;
        EXPECT_EQ(errors.size(), 1u) << text;
    }
}

TEST_F(Book, TheProcessKeepsTheFirstGoodOne) {
    QiyoBook::Init("1,2,3,4", log);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(QiyoBook::BOOK_DAT().empty());

    // The failed Init above leaves the book open to a good text; once 1,2,3 is in, a later text
    // changes nothing.
    QiyoBook::Init("1,2,3", log);
    QiyoBook::Init("4,5,6,7,8,9", log);
    ASSERT_EQ(QiyoBook::BOOK_DAT().size(), 1u);
    EXPECT_EQ(QiyoBook::BOOK_DAT()[0], (BookRow{1, 2, 3}));
}

TEST_F(Book, ChoosesByWeightAmongTheLegalRows) {
    const int lock = pos.zobristLock;
    // Only 77-47 and 26-25 can be drawn, so the bound is 1 + 3 = 4: ticket 0 falls to the first,
    // tickets 1 to 3 to the second.
    const BookRow rows[] = {{lock - 1, ConvertMV("06-05"), 9},
                            {lock, ConvertMV("77-47"), 1},
                            {lock, ConvertMV("00-01"), 9},
                            {lock, ConvertMV("79-67"), 0},
                            {lock, INT_MAX, 9},
                            {lock, ConvertMV("26-25"), 3}};
    std::vector<int> chosen;
    for (int ticket = 0; ticket < 4; ++ticket) {
        chosen.push_back(pos.bookMove(rows, [&](int bound) {
            EXPECT_EQ(bound, 4);
            return ticket;
        }));
    }
    EXPECT_EQ(chosen, Moves("77-47 26-25 26-25 26-25"));
    EXPECT_EQ(pos.bookMove(BookTable(rows).subspan(2, 3), SeededRandom(1)), 0);
}

TEST_F(Book, OneRowServesAPositionAndItsMirrorImage) {
    Play(pos, "77-47");
    const BookRow rows[] = {{pos.zobristLock, INT_MIN, 9}, {pos.zobristLock, ConvertMV("70-62"), 1}};
    EXPECT_EQ(pos.bookMove(rows, SeededRandom(1)), ConvertMV("70-62"));

    pos.UndoMakeMove();
    EXPECT_EQ(pos.bookMove(rows, SeededRandom(1)), 0);
    // 17-47 mirrors 77-47, so the row for 70-62 answers with 10-22.
    Play(pos, "17-47");
    EXPECT_EQ(pos.bookMove(rows, SeededRandom(1)), ConvertMV("10-22"));
}

TEST_F(Book, TheSearchFollowsItUntilAPositionWouldStandAFourthTime) {
    const BookRow rows[] = {{pos.zobristLock, ConvertMV("79-67"), 1}};
    QiyoSearch search(pos, 16, {.book = rows});
    for (int time = 1; time <= 3; ++time) {
        EXPECT_EQ(search.searchMain(0, 10000), rows[0].mv);
        Play(pos, KNIGHTS_OUT_AND_BACK);
    }
    // The position now stands for the fourth time, and at depth 0 a refused book move leaves 0.
    EXPECT_EQ(search.searchMain(0, 10000), 0);
}

TEST_F(Book, TheSearchIgnoresAMoveThatUncoversTheKing) {
    pos.ParseFen("4k4/9/9/9/9/9/9/4N4/9/4K4 w");
    const BookRow rows[] = {{pos.zobristLock, ConvertMV("47-35"), 1}};
    EXPECT_TRUE(pos.makeMove(QiyoSearch(pos, 16, {.book = rows}).searchMain(1, 10000)));
}
