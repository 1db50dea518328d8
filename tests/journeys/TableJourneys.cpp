#include "journeys/TableJourney.h"
#include "table/screens/GameBoard.h"

using Game::Qiyo;
using Game::QiyoUtil::MOVE;

namespace {

using TableJourney = Testing::TableJourney;

TEST_F(TableJourney, TwoPlayersCaptureAndTakeBack) {
    Begin({.language = "zh"});
    Choose("localGame");
    Snapshot("table", "local-select");
    Choose("twoPlayers");
    WaitFor("GameBoard");
    Snapshot("table", "start");

    PlayMove(MOVE(164, 52));
    EXPECT_EQ(Chess().Players[0]->TrayCount(3), 1);
    Snapshot("table", "capture");
    PlayMove(MOVE(51, 52));
    EXPECT_EQ(Chess().Players[1]->TrayCount(5), 1);
    EXPECT_TRUE(BoardMatchesPosition());

    Choose("undo");
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 1);
    Choose("undo");
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 0);
    EXPECT_EQ(Chess().Players[0]->TrayCount(3), 0);
    EXPECT_TRUE(BoardMatchesPosition());
}

} // namespace
