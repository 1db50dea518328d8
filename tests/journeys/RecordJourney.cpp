#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "game/model/DeskInfo.h"
#include "journeys/TableJourney.h"
#include "table/screens/BookBoard.h"
#include "table/screens/GameBoard.h"

namespace {

using namespace Game;
using GameClient::Client;
using UI::BookBoard;
using UI::GameBoard;

/// A few moves are enough for a record worth replaying.
constexpr int MovesAtTheDesk = 6;

/// Each runs twice: upright by touch, and in the TV edition by the remote's keys alone.
class RecordJourney : public Testing::TableJourney, public testing::WithParamInterface<bool> {
protected:
    ~RecordJourney() override { Quit(); }
    static bool OnTv() { return GetParam(); }

    /// Plays a short game against the server's robot and gives it up, which leaves a record on the server.
    void PlayAtTheServersDesk() {
        const DeskInfo desk(
            Ask("Desk.Join", JObject{{"mode", int(OnlineGameMode::Normal5)}, {"coin", 200}}).OptObject());
        GameBoard::Show(GameInfo::OnlinePvp(OnlineGameMode::Normal5), desk, desk.moveList);
        WaitFor("GameBoard");
        WaitUntil([] { return GameBoard::Ins->playerInfoItemTop->Robot; });
        Advance(0.5);
        Choose("ready");
        WaitUntil([] { return Chess().State == GameState::Playing; });
        WaitForTurn();
        while (Chess().TotalMoves() < MovesAtTheDesk && Chess().State == GameState::Playing) {
            if (Chess().NowPlayer().IsMe())
                PlayMoveHere(BestMove(2));
            WaitUntil([] { return Chess().State != GameState::Playing || Chess().NowPlayer().IsMe(); });
            WaitForTurn();
        }
        playedMoves = {Chess().Pos.mvList.begin() + 1, Chess().Pos.mvList.end()};
        if (Chess().State == GameState::Playing) {
            Choose("menu");
            Choose("giveUp");
            WaitFor("confirm");
            Choose("confirm");
            WaitUntil([] { return Chess().State == GameState::End; });
        }
        // The result rises over the table; closing it leaves the player seated at the desk.
        WaitFor("OnlineGameOverDialog");
        WaitFor("restart");
        Advance(1.5);
        Choose("close");
        WaitUntil([] { return !Sees("OnlineGameOverDialog"); });
        Choose("back");
        WaitUntil([] { return GameBoard::Ins == nullptr; });
        WaitForMainMenu();
    }

    /// Opens the record of the list's first row, and waits for the replay to stand still.
    void OpenFirstRecord() {
        WaitFor("post");
        Choose("post");
        WaitFor("GameBoard");
        WaitForTurn();
    }

    /// The rows of the tab shown, once the server has answered for it.
    static int Rows() {
        WaitUntil([] { return Client::Ins->Network->Ws.IsIdle(); });
        Advance(0.3);
        return BookBoard::Ins->List()->Count();
    }

    std::vector<int> playedMoves;
};

INSTANTIATE_TEST_SUITE_P(, RecordJourney, testing::Bool(),
                         [](const auto& test) { return test.param ? "ByRemote" : "ByTouch"; });

TEST_P(RecordJourney, AGameAtTheServerIsFoundInTheBookReplayedCollectedAndPosted) {
    Begin({.options = {.tv = OnTv()}, .language = "en"});
    PlayAtTheServersDesk();
    ASSERT_FALSE(playedMoves.empty());

    Choose("book");
    WaitFor("wallTab");
    Advance(0.5);
    EXPECT_EQ(Rows(), 0) << "nothing is on the wall yet";
    Snapshot("records", "wall-empty");
    Choose("mineTab");
    Advance(0.5);
    ASSERT_EQ(Rows(), 1);
    Snapshot("records", "my-games");

    OpenFirstRecord();
    EXPECT_EQ(GameBoard::Ins->gameInfo->Mode, GameMode::ViewRecord);
    EXPECT_EQ(Chess().TotalMoves(), 0);
    const int total = int(playedMoves.size());
    for (int step = 1; step <= 2; ++step) {
        Choose("stepNext");
        WaitForTurn();
    }
    Choose("stepBack");
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 1);
    Snapshot("records", "replay");

    Choose("autoPlay");
    WaitUntil([total] { return Chess().TotalMoves() == total && !Chess().Busy; });
    Advance(1.5);
    const std::vector<int> replayed(Chess().Pos.mvList.begin() + 1, Chess().Pos.mvList.end());
    EXPECT_EQ(replayed, playedMoves);
    EXPECT_TRUE(BoardMatchesPosition());
    EXPECT_FALSE(Get<Toolkit::Button>("stepNext")->isEnabled());

    Choose("collect");
    WaitFor("unCollect");
    Choose("share");
    WaitFor(Text(LString::GAME_BOARD_ON_RECORD_SHARE_CLICK));
    Snapshot("records", "replay-collected");
    Advance(2);
    Choose("back");
    WaitUntil([] { return GameBoard::Ins == nullptr && BookBoard::Ins; });
    Advance(0.5);

    // The game is now on the wall and in the collection.
    for (const char* tab : {"wallTab", "collectedTab"}) {
        Choose(tab);
        Advance(0.5);
        EXPECT_EQ(Rows(), 1) << tab;
        Snapshot("records", tab);
    }
    Choose("liveTab");
    Advance(0.5);
    Snapshot("records", "liveTab");
}

} // namespace
