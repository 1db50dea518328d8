#include "table/TableTest.h"
#include "toolkit/widgets/Label.h"

using namespace Game;
using Testing::TableTest;

namespace {

/// Red's second rook mates along black's back rank.
const QString RedMates = "4k4/R8/8R/9/9/9/9/9/9/3K5 w";
/// Black's second rook mates along red's back rank.
const QString BlackMates = "3k5/9/9/9/9/9/9/8r/r8/4K4 b";
/// Red's king takes the last piece that could attack.
const QString BareKings = "3k5/9/9/9/9/9/9/9/4r4/4K4 w";

/// The number that the result dialog shows after its plus sign, or -1 while it shows none.
int Counted() {
    const QString text = TableTest::Get<Toolkit::Label>("coins")->Text();
    return text.startsWith('+') ? text.mid(1).toInt() : -1;
}

TEST_F(TableTest, TheResultShowsWhoWonAndCountsUpTheReward) {
    const struct {
        const char* what;
        std::shared_ptr<GameInfo> info;
        /// The player's move; none where the computer ends the game.
        const char* move;
        QString result;
        int reward;
    } cases[] = {
        {"won", Ai(false, RedMates), "82-80", "localWin", 100},
        {"lost", Ai(true, RedMates), nullptr, "localLose", 60},
        {"drawn", Ai(false, BareKings), "49-48", "draw", 60},
        {"red won", Pvp(RedMates), "82-80", "redWin", 0},
        {"black won", Pvp(BlackMates), "87-89", "blackWin", 0},
    };
    for (const auto& [what, info, move, result, reward] : cases) {
        const int coins = Coins();
        Open(info);
        if (move) {
            ClickSquare(QiyoUtil::SRC(Moves(move).front()));
            Advance(0.1);
            ClickSquare(QiyoUtil::DST(Moves(move).front()));
        }
        WaitFor("LocalGameOverDialog");
        ASSERT_EQ(Chess().State, GameState::End) << what;
        // The board shows alone for a moment; then the count starts from nothing. The computer's winning
        // move was played while the table opened, so only the end of its count is seen.
        if (move) {
            Advance(0.6);
            EXPECT_FALSE(Sees(result)) << what;
            Advance(0.45);
            if (reward > 0) {
                EXPECT_GT(Counted(), 0) << what;
                EXPECT_LT(Counted(), reward) << what;
            }
        }
        Advance(1);
        for (const QString node : {"localWin", "localLose", "draw", "redWin", "blackWin"})
            EXPECT_EQ(Sees(node), node == result) << what << " " << node.toStdString();
        EXPECT_EQ(Sees("coinLine"), reward > 0) << what;
        if (reward > 0) {
            EXPECT_EQ(Counted(), reward) << what;
        }
        WaitUntil([&] { return Coins() == coins + reward; });
        Snapshot("table", QString("result-%1").arg(QString(what).replace(' ', '-')));
    }
}

} // namespace
