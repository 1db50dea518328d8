#include "client/core/Client.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "game/screens/Qiyo.h"
#include "social/model/PlayerModule.h"
#include "table/TableTest.h"
#include "table/screens/GameBoard.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"

namespace {

using namespace Game;
using GameClient::Client;
using Testing::TableTest;

// Red's shortest mate, which black helps along: five moves.
const std::vector<int> MateLine{33956, 17203, 34180, 18232, 13701};

std::shared_ptr<GameInfo> Replay(std::optional<std::vector<int>> moves = MateLine) {
    auto record = std::make_shared<QiyoRecord>("", std::move(moves), GameResult::Mate, 0);
    record->RecordID = 12;
    GameClient::PlayerInfo other;
    other.ID = 22;
    other.Name = "Black Bai";
    other.Avatar = 2;
    return GameInfo::ViewRecord(record, Client::Ins->Player->Me, other, false);
}

bool Usable(const QString& name) {
    return Testing::WindowTest::Get<Toolkit::Button>(name)->isEnabled();
}

QString StepLabel() {
    return Testing::WindowTest::Get<Toolkit::Label>("replayStep")->Text();
}

QString Steps(int played, int total) {
    return LocalizedUtil::t(LString::STEP_NUM_LABEL_REFRESH) + QString("%1/%2").arg(played).arg(total);
}

std::vector<int> Played() {
    const std::vector<int>& list = Qiyo::Ins->Pos.mvList;
    return {list.begin() + 1, list.end()};
}

TEST_F(TableTest, AReplayStepsForwardAndBackToBothEndsOfItsRecord) {
    Open(Replay());
    // A replay offers no take-back and no restart, and does not let the board be played.
    EXPECT_FALSE(Sees(
        Text("GameBoard_FullScreen_Bottom_BtnsHolder_ToolButtonsLocal_BtnMenu_MenuBox_bg_BtnUndo_Label")));
    EXPECT_TRUE(Sees("share"));
    EXPECT_EQ(StepLabel(), Steps(0, 5));
    EXPECT_FALSE(Usable("stepBack"));
    EXPECT_TRUE(Usable("stepNext"));
    PlayMove(MateLine[0]);
    EXPECT_EQ(Chess().TotalMoves(), 0);

    for (int step = 1; step <= 5; ++step) {
        Click("stepNext");
        WaitForTurn();
        EXPECT_EQ(StepLabel(), Steps(step, 5));
        EXPECT_TRUE(Usable("stepBack"));
        EXPECT_EQ(Usable("stepNext"), step < 5);
    }
    EXPECT_EQ(Played(), MateLine);
    EXPECT_EQ(Chess().State, GameState::End);
    EXPECT_TRUE(BoardMatchesPosition());
    // At the end there is nothing to play by itself.
    Click("autoPlay");
    EXPECT_TRUE(Sees(LocalizedUtil::t(LString::AUTO_BTN_ON_CLICK)));
    EXPECT_EQ(Chess().TotalMoves(), 5);

    for (int step = 4; step >= 0; --step) {
        Click("stepBack");
        WaitForTurn();
        EXPECT_EQ(StepLabel(), Steps(step, 5));
        EXPECT_EQ(Usable("stepBack"), step > 0);
        EXPECT_TRUE(Usable("stepNext"));
    }
    EXPECT_EQ(Chess().TotalMoves(), 0);
    EXPECT_TRUE(BoardMatchesPosition());
}

TEST_F(TableTest, AutoPlayRunsToTheEndOfTheRecordAndStops) {
    Open(Replay());
    Click("stepNext");
    WaitForTurn();
    Click("autoPlay");
    // While it plays, the step buttons rest.
    EXPECT_FALSE(Usable("stepBack"));
    EXPECT_FALSE(Usable("stepNext"));
    Advance(0.3);
    EXPECT_EQ(Chess().TotalMoves(), 2) << "the first move comes at once";
    WaitUntil([] { return Chess().TotalMoves() == 5 && !Chess().Busy; });
    Advance(1.5);
    EXPECT_EQ(Played(), MateLine);
    EXPECT_TRUE(BoardMatchesPosition());
    EXPECT_EQ(StepLabel(), Steps(5, 5));
    EXPECT_TRUE(Usable("stepBack"));
    EXPECT_FALSE(Usable("stepNext"));

    // Pressed again, it stops where it is; a restart of the replay stops it too.
    Click("stepBack");
    WaitForTurn();
    Click("stepBack");
    WaitForTurn();
    Click("autoPlay");
    Advance(0.3);
    EXPECT_EQ(Chess().TotalMoves(), 4);
    Click("autoPlay");
    Advance(3);
    EXPECT_EQ(Chess().TotalMoves(), 4);
    EXPECT_TRUE(Usable("stepNext"));
    Click("autoPlay");
    Advance(0.3);
    Open(Replay());
    Advance(3);
    EXPECT_EQ(Chess().TotalMoves(), 0);
    EXPECT_TRUE(Usable("stepNext"));
    EXPECT_FALSE(Usable("stepBack"));
}

TEST_F(TableTest, AReplayWhoseRecordTheBoardRefusesStopsPlayingByItself) {
    // The third move is no move of that position.
    Open(Replay(std::vector<int>{MateLine[0], MateLine[1], 0, MateLine[3]}));
    Click("autoPlay");
    Advance(5);
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_TRUE(Usable("stepBack"));
    // A record without moves has no label and nothing to step to.
    Open(Replay(std::nullopt));
    EXPECT_EQ(StepLabel(), "");
}

} // namespace
