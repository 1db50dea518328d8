#include "client/core/Client.h"
#include "client/core/DateTimeExt.h"
#include "client/core/ModMenu.h"
#include "endgame/model/EndGameModule.h"
#include "endgame/screens/DailyEndGame.h"
#include "endgame/screens/EndGameRankDialog.h"
#include "journeys/ServerProgram.h"
#include "journeys/TableJourney.h"
#include "social/model/PlayerModule.h"
#include "support/VirtualClock.h"
#include "table/screens/GameBoard.h"

namespace {

using namespace Game;
using GameClient::Client;
using GameClient::DailyEndGame;
using UI::GameBoard;

GameClient::EndGameInfo& Today() {
    return *Client::Ins->EndGame->endGameInfo;
}

/// Each runs twice: upright by touch, and in the TV edition by the remote's keys alone.
class DailyEndGameJourney : public Testing::TableJourney, public testing::WithParamInterface<bool> {
protected:
    ~DailyEndGameJourney() override { Quit(); }
    static bool OnTv() { return GetParam(); }

    /// The panel at the head of the chapter list, opened from the main menu.
    static DailyEndGame* OpenPanel() {
        Choose("endGame");
        WaitFor("EndGameChapterBoard");
        WaitFor("dailyEnter");
        Advance(0.5);
        return Get<DailyEndGame>("DailyEndGame");
    }

    /// The player's line: the puzzle's own moves while the computer keeps to them, else our engine's.
    static void Solve() {
        for (int played = 0; Chess().State == GameState::Playing; ++played) {
            ASSERT_LT(played, 12) << "The puzzle is not solved";
            const std::optional<int> next = Qiyo::GameInfo->Record->NextMove(Chess().Pos);
            PlayMoveHere(next.value_or(BestMove(7)));
            WaitForTurn();
        }
    }

    /// Quiet moves, which give black the time for its own mate.
    static void Lose() {
        for (int played = 0; Chess().State == GameState::Playing; ++played) {
            ASSERT_LT(played, 20) << "Black does not mate";
            int quiet = 0;
            for (const int mv : Chess().Pos.PlayableMoves()) {
                QiyoPosition copy = Chess().Pos;
                if (copy.makeMove(mv) && !copy.inCheck()) {
                    quiet = mv;
                    break;
                }
            }
            PlayMoveHere(quiet ? quiet : Chess().Pos.PlayableMoves()[0]);
            WaitForTurn();
        }
    }

    static void ConfirmDialog() {
        WaitFor("confirm");
        Choose("confirm");
        Advance(1);
    }
};

INSTANTIATE_TEST_SUITE_P(, DailyEndGameJourney, testing::Bool(),
                         [](const auto& test) { return test.param ? "ByRemote" : "ByTouch"; });

TEST_P(DailyEndGameJourney, SolvesTheDaysPuzzleRunsOutOfTriesBuysMoreSeesTheRankingsAndMeetsTomorrows) {
    Begin({.options = {.tv = OnTv()}, .language = "en"});
    DailyEndGame* panel = OpenPanel();
    const int firstDay = Today().Day;
    EXPECT_EQ(Get<Toolkit::Label>("tries")->Text(), "(Tries:3/3)");
    Snapshot("daily", "panel");

    // A clear brings the server's place and pass rate, and the day's reward, which the coins show.
    const int coins = Coins();
    Choose("dailyEnter");
    WaitFor("GameBoard");
    WaitForTurn();
    EXPECT_EQ(Today().DailyTimes, 1);
    Solve();
    WaitFor("dailyWin");
    Advance(1);
    EXPECT_EQ(Get<Toolkit::Label>("dailyPlace")->Text(),
              "Today's place in all regions: 1. Solved by 100% of players.");
    EXPECT_EQ(Get<Toolkit::Label>("dailyReward")->Text(), "+200");
    EXPECT_EQ(Coins(), coins + 200);
    Snapshot("daily", "won");
    Choose("dailyBack");
    WaitFor("EndGameChapterBoard");
    Advance(0.5);
    EXPECT_EQ(Get<Toolkit::Label>("tries")->Text(), "(Tries:2/3)");
    // The card counts the clear as the server does.
    EXPECT_TRUE(Sees("Tried by 1, solved by 100%"));
    EXPECT_TRUE(Sees("Solved in all regions: 1"));
    Snapshot("daily", "panel-after-a-clear");

    // A try lost by quiet moves shows the figures and the tries left.
    Choose("dailyEnter");
    WaitFor("GameBoard");
    WaitForTurn();
    Lose();
    WaitFor("dailyLose");
    Advance(1);
    // The second result of a day brings an advert.
    ASSERT_TRUE(Sees("leave"));
    Choose("leave");
    Advance(0.5);
    EXPECT_EQ(Get<Toolkit::Label>("dailyTries")->Text(), "Tries left: 1/3");
    EXPECT_EQ(Get<Toolkit::Label>("dailyPass")->Text(), "100% of players solved it today");
    Snapshot("daily", "lost");

    // Another try from the result, the last; then the offer of three more, which the server sells.
    Choose("dailyRestart");
    ConfirmDialog();
    WaitForTurn();
    EXPECT_EQ(Today().DailyTimes, 3);
    const int beforePurchase = Coins();
    Choose("restart");
    ConfirmDialog();
    ConfirmDialog();
    WaitForTurn();
    EXPECT_EQ(Coins(), beforePurchase - 450);
    EXPECT_EQ(Today().DailyTotal, 6);
    EXPECT_EQ(Today().DailyTimes, 4);

    // The rankings: the player holds the first place of both.
    Choose("rank");
    WaitFor("myRow");
    Advance(0.5);
    Snapshot("daily", "ranking-total");
    Choose("timeTab");
    WaitFor("dayDate");
    Advance(0.5);
    EXPECT_TRUE(Sees("dayRecord"));
    Snapshot("daily", "ranking-days");
    if (OnTv()) {
        // The remote's back key closes the rankings, and the table after the question.
        Back();
        WaitFor("GameBoard");
        Back();
        ConfirmDialog();
    } else {
        Choose("rankMore");
    }
    WaitFor("EndGameChapterBoard");
    Advance(0.5);
    // Leaving the table by its own way may bring the day's next advert.
    if (Sees("leave"))
        Choose("leave");
    Choose("back");
    WaitForMainMenu();

    // After midnight of UTC+8 the next puzzle comes, with its tries afresh.
    const qint64 today = DateTimeExt::GetTodayStart(Toolkit::Time::UnixSeconds());
    Testing::VirtualClock::Get().SetUnixSeconds(today + 24 * 3600 + 60);
    Advance(1.5);
    // The midnight's queries hold the screen while they run.
    WaitForMainMenu();
    panel = OpenPanel();
    EXPECT_EQ(Today().Day, firstDay + 1);
    EXPECT_EQ(Get<Toolkit::Label>("tries")->Text(), "(Tries:3/3)");
    EXPECT_EQ(panel->fen, Today().Chessboard);
}

// On a server in a process of its own, the operator's word makes the day pass, as midnight would.
TEST_P(DailyEndGameJourney, MeetsTomorrowsPuzzleWhenTheOperatorLetsADayPass) {
    const QTemporaryDir serverData;
    Testing::ServerProgram server(serverData.path());
    server.WaitUntilListening();
    Begin({.options = {.tv = OnTv(), .server = server.socketUrl}, .language = "en"});
    OpenPanel();
    const int firstDay = Today().Day;
    Choose("back");
    WaitForMainMenu();

    EXPECT_THAT(Testing::ServerProgram::Operate(serverData.path(), {"--advance-clock", "1"}).toStdString(),
                testing::HasSubstr("1 days ahead"));
    const DailyEndGame* panel = OpenPanel();
    EXPECT_EQ(Today().Day, firstDay + 1);
    EXPECT_EQ(panel->fen, Today().Chessboard);
    Quit();
}

} // namespace
