#include "client/core/Client.h"
#include "client/core/DataModule.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "game/model/DeskInfo.h"
#include "journeys/SharedServerJourney.h"
#include "social/model/PlayerModule.h"
#include "table/model/CoinFields.h"
#include "table/screens/BookBoard.h"
#include "table/screens/GameBoard.h"
#include "table/screens/WatchBoard.h"

// Three clients on one real server: the test's own client is red, and copies of this program play black
// and watch as a spectator. They play to mate through the screens, and every board is compared with the
// others after each move. Black's copy is killed in the middle and started again.

namespace {

using namespace Game;
using GameClient::Client;
using UI::GameBoard;
using namespace Testing;
using Copy::AwaitCue;
using Copy::Report;

/// The least field of the 5-minute mode, which a new player's coins reach.
constexpr int Field = 0;
/// Red mates in three when black helps.
const std::vector<int> MateLine{33956, 17203, 34180, 18232, 13701};
/// Black's client is killed with its move to make.
constexpr int KilledAt = 3;

class ThreeClientJourney : public Testing::SharedServerJourney {
protected:
    // What the copies run by

    // What the test's own client runs by

    /// Whether the opponent's plate shows that their client is gone.
    static bool OpponentAway() {
        return GameBoard::Ins->playerInfoItemTop->property("offlineNode").value<QQuickItem*>()->isVisible();
    }

    // Both

    static int EntryCost() { return Client::Ins->data->ModeEnterCost[Field]; }
};

TEST_F(ThreeClientJourney, TwoPlayersAndASpectatorPlayToMateThroughTheScreensAndTheRecordIsReplayed) {
    Testing::ServerProgram server(serverData.path());
    server.WaitUntilListening();
    ClientProgram black(server, cues.path(), "ThreeClientJourney");
    ClientProgram spectator(server, cues.path(), "ThreeClientJourney");
    black.Run("Black");
    spectator.Run("Spectator");
    Begin(OnServer(server));
    const int coinsBefore = Coins();
    const int me = Client::Ins->Player->Me.ID;

    // Red goes first to a desk of the 5-minute mode, and black follows within the few seconds that the
    // server waits before it seats a robot.
    ChooseAndWait("onlineGame");
    Choose("fiveMinutes");
    WaitFor("field" + QString::number(Field));
    black.Report("lobby");
    const int blackCoinsBefore = black.Report("coins").toInt();
    spectator.Report("lobby");
    Choose("field" + QString::number(Field));
    WaitUntil([] { return GameBoard::Ins && GameBoard::Ins->deskInfo.has_value(); });
    Cue("join");
    const int desk = black.Report("desk").toInt();
    const int opponent = black.Report("player").toInt();
    EXPECT_EQ(desk, GameBoard::Ins->deskInfo->id);
    WaitUntil([&] {
        const auto& top = GameBoard::Ins->playerInfoItemTop;
        return top->PlayerInfo && (top->Robot || top->PlayerInfo->ID == opponent);
    });
    ASSERT_FALSE(GameBoard::Ins->playerInfoItemTop->Robot) << "black sat down after the robot";
    const int myScoreBefore = ServerScore(me);
    const int opponentScoreBefore = ServerScore(opponent);
    Choose("ready");
    WaitUntil([] { return Chess().State == GameState::Playing; });
    ASSERT_EQ(Chess().MyPlayer().Side, 0) << "the desk's first player is red";

    // The spectator finds the desk among the live ones once the game is on, before its first move.
    Cue("watch");
    EXPECT_EQ(spectator.Report("desk").toInt(), desk);

    std::vector<std::string> boards;
    for (int ply = 0; ply <= int(MateLine.size()); ++ply) {
        WaitUntil([ply] { return Chess().TotalMoves() == ply; });
        WaitForTurn();
        const QString key = "board" + QString::number(ply);
        boards.push_back(DrawnBoard());
        ASSERT_TRUE(BoardMatchesPosition()) << "ply " << ply;
        ASSERT_EQ(black.Report(key).toStdString(), boards.back()) << "black's board after ply " << ply;
        ASSERT_EQ(spectator.Report(key).toStdString(), boards.back())
            << "the spectator's board after ply " << ply;
        if (ply == int(MateLine.size()))
            break;
        if (ply == KilledAt) {
            // Black's client is killed outright and started again: it comes back to the desk as the server
            // holds it, where red waits meanwhile.
            black.Kill();
            WaitUntil(OpponentAway);
            Snapshot("three-clients", "black-away");
            black.Run("BlackAgain");
            ASSERT_EQ(black.Report(key).toStdString(), boards.back()) << "black's board when it is back";
            WaitUntil([] { return !OpponentAway(); });
        }
        if (ply % 2 == 0)
            PlayMove(MateLine[ply]);
        else
            Cue("move" + QString::number(ply));
    }
    EXPECT_EQ(Chess().Result, GameResult::Mate);
    EXPECT_EQ(Chess().WinSide, 0);

    // Coins: red paid the entry and won the stake, black paid the entry. Scores: what one won the other
    // lost, as the server booked it and as both results show it.
    WaitForOnlineResult();
    EXPECT_TRUE(Sees("win"));
    const int gain = ServerScore(me) - myScoreBefore;
    EXPECT_GT(gain, 0);
    EXPECT_EQ(ServerScore(opponent) - opponentScoreBefore, -gain);
    const QString won = "+" + QString::number(gain);
    const QString lost = QString::number(-gain);
    EXPECT_EQ(ScoreChangeShown("redPlayer"), won);
    EXPECT_EQ(ScoreChangeShown("blackPlayer"), lost);
    EXPECT_EQ(Coins(), coinsBefore - EntryCost() + UI::CoinFields::Stake(Field));
    EXPECT_EQ(black.Report("outcome"), "lose");
    EXPECT_EQ(black.Report("red"), won);
    EXPECT_EQ(black.Report("black"), lost);
    EXPECT_EQ(black.Report("coins").toInt(), blackCoinsBefore - EntryCost()) << "charged once, and kept";
    EXPECT_EQ(spectator.Report("result"), QString::number(int(GameResult::Mate)) + " won by 0");
    Snapshot("three-clients", "red-won");

    // The review turns the table into a replay of the game, which steps and plays by itself through the
    // boards that all three saw.
    Choose("review");
    WaitUntil([] { return GameBoard::Ins && GameBoard::Ins->gameInfo->Mode == GameMode::ViewRecord; });
    WaitForTurn();
    ASSERT_EQ(Chess().TotalMoves(), 0);
    EXPECT_EQ(DrawnBoard(), boards[0]);
    for (int ply = 1; ply <= 2; ++ply) {
        Choose("stepNext");
        WaitForTurn();
        EXPECT_EQ(DrawnBoard(), boards[ply]) << "stepped to ply " << ply;
    }
    Choose("stepBack");
    WaitForTurn();
    EXPECT_EQ(DrawnBoard(), boards[1]);
    Choose("autoPlay");
    for (int ply = 2; ply <= int(MateLine.size()); ++ply) {
        WaitUntil([ply] { return Chess().TotalMoves() == ply && !Chess().Busy; });
        EXPECT_EQ(DrawnBoard(), boards[ply]) << "played by itself to ply " << ply;
    }
    Advance(1.5);
    EXPECT_FALSE(Get<Toolkit::Button>("stepNext")->isEnabled());

    // Collected, and posted to the wall, where the spectator finds it.
    Choose("collect");
    WaitFor("unCollect");
    Choose("share");
    WaitFor(Text(LString::GAME_BOARD_ON_RECORD_SHARE_CLICK));
    Snapshot("three-clients", "replay-posted");
    Cue("posted");
    EXPECT_EQ(spectator.Report("wall"), QString::fromStdString(boards.back()));

    black.ExpectSuccess();
    spectator.ExpectSuccess();
}

TEST_F(ThreeClientJourney, DISABLED_Black) {
    StartAsCopy(false, "zh");
    WaitForMainMenu();
    ChooseAndWait("onlineGame");
    Choose("fiveMinutes");
    WaitFor("field" + QString::number(Field));
    Report("coins", QString::number(Coins()));
    Report("lobby", "");
    AwaitCue("join");
    Choose("field" + QString::number(Field));
    WaitUntil([] { return GameBoard::Ins && GameBoard::Ins->deskInfo.has_value(); });
    Report("desk", QString::number(GameBoard::Ins->deskInfo->id));
    Report("player", QString::number(Client::Ins->Player->Me.ID));
    Choose("ready");
    WaitUntil([] { return Chess().State == GameState::Playing; });
    ASSERT_EQ(Chess().MyPlayer().Side, 1);
    FollowTheGame(MateLine, true);
    FAIL() << "black's client lived to the end of the game";
}

/// Black after its client was killed: the login takes it back to its desk, where it plays on.
TEST_F(ThreeClientJourney, DISABLED_BlackAgain) {
    StartAsCopy(false, "zh");
    WaitUntil([] { return GameBoard::Ins && Qiyo::Ins && Chess().State == GameState::Playing; });
    WaitForTurn();
    ASSERT_EQ(Chess().MyPlayer().Side, 1);
    ASSERT_TRUE(Chess().NowPlayer().IsMe()) << Chess().TotalMoves() << " moves; " << DrawnBoard();
    Snapshot("three-clients", "black-back");
    FollowTheGame(MateLine, true);
    WaitForOnlineResult();
    Report("outcome", Sees("lose") ? "lose" : Sees("win") ? "win" : "neither");
    Report("red", ScoreChangeShown("redPlayer"));
    Report("black", ScoreChangeShown("blackPlayer"));
    Report("coins", QString::number(Coins()));
    Snapshot("three-clients", "black-lost");
}

TEST_F(ThreeClientJourney, DISABLED_Spectator) {
    StartAsCopy(true, "en");
    WaitForMainMenu();
    ChooseAndWait("onlineGame");
    Report("lobby", "");
    AwaitCue("watch");
    ChooseAndWait("watchTab");
    ChooseAndWait("liveDesk");
    WaitFor("chatInput");
    ASSERT_TRUE(UI::WatchBoard::Ins);
    Report("desk", QString::number(UI::WatchBoard::Ins->deskInfo->id));

    FollowTheGame(MateLine, false);
    WaitUntil([] { return Chess().State == GameState::End; });
    Advance(2);
    Report("result", QString::number(int(Chess().Result)) + " won by " + QString::number(Chess().WinSide));
    Snapshot("three-clients", "watched-mate");

    // Back in the main menu, the spectator finds the game on the wall and plays it through.
    Back();
    ChooseAndWait("confirm");
    WaitUntil([] { return UI::WatchBoard::Ins == nullptr; });
    // The lobby asks for its lists again when it comes back.
    WaitFor("watchTab");
    WaitUntil([] { return Client::Ins->Network->Ws.IsIdle() && !UI::WaitTip::Ins->isVisible(); });
    Advance(0.5);
    Back();
    WaitForMainMenu();
    AwaitCue("posted");
    Choose("book");
    WaitFor("wallTab");
    WaitUntil([] { return Client::Ins->Network->Ws.IsIdle(); });
    Advance(0.5);
    ASSERT_EQ(UI::BookBoard::Ins->List()->Count(), 1);
    Choose("post");
    WaitFor("GameBoard");
    WaitForTurn();
    Choose("autoPlay");
    WaitUntil([] { return Chess().TotalMoves() == int(MateLine.size()) && !Chess().Busy; });
    Advance(1.5);
    Report("wall", QString::fromStdString(DrawnBoard()));
}

} // namespace
