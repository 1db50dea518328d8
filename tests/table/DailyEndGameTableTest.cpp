/*
 * Plays the daily endgame in the real app against a scripted server: the panel, the table, the
 * result, the rankings and the count that spaces the adverts. A test scripts the server's replies,
 * loads a puzzle with `Query`, opens the table with `Sit` and ends the game with the single move
 * of `End`. It then checks both what the window shows and which frames the server received. The
 * server's record grows through a whole test, so tests that loop compare counts before and after
 * or look at the last frame. Each round leaves its screens before the next one starts.
 */
#include "client/core/Client.h"
#include "client/core/DateTimeExt.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "endgame/model/EndGameModule.h"
#include "endgame/screens/DailyEndGame.h"
#include "endgame/screens/EndGameChapterBoard.h"
#include "endgame/screens/EndGameRankDialog.h"
#include "framework/store/PrefstoreAES.h"
#include "journeys/TableJourney.h"
#include "shop/model/VipModule.h"
#include "social/model/PlayerModule.h"
#include "support/Items.h"
#include "support/ScriptedServer.h"
#include "support/VirtualClock.h"
#include "table/screens/GameBoard.h"

namespace {

using namespace Game;
using GameClient::Client;
using Tessel::RPC::RPCResp;
using UI::GameBoard;

// The login reply carries this id, so a ranking row with it belongs to the player.
constexpr int MyID = 7;
constexpr int Day = 20517;

/// Red's rook on the third row mates on the first: the other rook holds the second.
const QString MateFen = "4k4/R8/8R/9/9/9/9/9/9/3K5 w";
// A move is the start square plus 256 times the target square. A square is (row + 3) * 16 + column
// + 3, counted from zero at the top left. The rook goes from row 2, column 8, which is 5 * 16 + 11
// = 91, to row 0 of the same column, 3 * 16 + 11 = 59.
constexpr int MateMove = 91 + 256 * 59;
/// Red's advisor takes the last pawn, and nothing is left to attack with: a draw.
const QString DrawFen = "3k5/9/9/9/9/9/9/9/4p4/3AK4 w";
// From row 9, column 3 (198) to the pawn on row 8, column 4 (183).
constexpr int DrawMove = 198 + 256 * 183;
/// Red's king has one step, and black's rook then mates on the bottom row.
const QString LoseFen = "3k5/9/9/9/9/9/9/8r/r8/4K4 w";
// One column to the right, from 199 to 200. The row above is held by a rook, and a step to the
// left would face the black king on an open column.
constexpr int LoseMove = 199 + 256 * 200;

// The server's reply about the day. `times` counts the tries used, so `total - times` are left,
// and 1 pass out of 4 who joined reads as 25%. The board is JSON text inside the JSON, which lets
// a test break it on its own.
JObject Daily(const QString& fen, int times = 0, int total = 3) {
    return {{"day", Day},          {"chessboard", JObject{{"FEN", fen}}.ToJsonString()},
            {"dailyTotal", total}, {"dailyTimes", times},
            {"joinCount", 4},      {"passCount", 1},
            {"local", ""},         {"localPass", 0}};
}

// The part of a ranking row that describes the player; the tests add place, time or likes to it.
JObject Profile(int id, const QString& name) {
    return {{"id", id}, {"name", name}, {"avatar", 2}, {"rScore", 0}, {"nScore", 1000}};
}

/// The daily endgame at the table, against a server that the test scripts.
class DailyEndGameTableTest : public Testing::TableJourney {
protected:
    void SetUp() override {
        // The amount of item 1 is what `Coins` starts from: 1000.
        const JObject bag{{"1", JObject{{"id", 1}, {"amount", 1000}}},
                          {"4", JObject{{"id", 4}, {"amount", 5}}}};
        // The scripts must stand before `Open`, because the app logs in while it starts and an
        // action without a script is refused.
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", MyID}, {"name", "Ann"}, {"bag", bag}});
        // Times are in ticks of 100 ns: 123456789 of them show as 12.35 s.
        server.Answer("EndGame.StartGame", JObject{{"nickname", "Bo"}, {"fastTime", 123456789}});
        Open({.options = {.server = server.Url()}, .language = "en"});
        WaitForMainMenu();
    }
    // This runs before the members are destroyed, so the app quits while its server is still
    // there.
    ~DailyEndGameTableTest() override { Quit(); }

    void Query(const JObject& daily) {
        server.Answer("EndGame.Query", daily);
        bool answered = false;
        // The callback ignores its argument, so a query that fails counts as answered as well.
        Client::Ins->EndGame->QueryEndGame({Toolkit::Process(), [&](bool) { answered = true; }});
        WaitUntil([&] { return answered; });
    }

    /// Opens the table on today's puzzle, as the panel does after a granted try.
    void Sit() {
        GameClient::EndGameInfo& today = *Client::Ins->EndGame->endGameInfo;
        // The try is counted by hand and no "EndGame.StartGame" is sent, so any such frame in a
        // test comes from the app itself.
        ++today.DailyTimes;
        GameBoard::Show(
            GameInfo::DailyEndGame(
                std::make_shared<QiyoRecord>(today.Chessboard, today.MoveList, GameResult::Mate, 0), false),
            std::nullopt, std::nullopt);
        WaitFor("GameBoard");
        WaitForTurn();
    }

    /// Plays the one move that ends the game, and waits for the result to show.
    void End(int mv) {
        PlayMove(mv);
        WaitFor("DailyEndGameOverDialog");
        // Gives the dialog and a possible advert time to appear before `Sees` looks for the
        // advert's button.
        Advance(1);
        // The second result of a day brings an advert.
        if (Sees("leave"))
            Click("leave");
    }

    /// The items of that class drawn now, in the order of the item tree.
    template <class T>
    static std::vector<T*> Drawn(QQuickItem* root = nullptr) {
        std::vector<T*> found;
        for (QQuickItem* child : (root ? root : Window().contentItem())->childItems()) {
            // A hidden item hides its whole branch, so nothing below it is searched.
            if (!child->isVisible())
                continue;
            if (auto* item = qobject_cast<T*>(child))
                found.push_back(item);
            // The search goes on below a match too, and a parent comes before its children. The
            // root itself is not counted.
            for (T* inner : Drawn<T>(child))
                found.push_back(inner);
        }
        return found;
    }
    // Throws when no visible label has that name, so a missing text ends the test instead of
    // comparing as empty.
    static QString Text(const QString& name) { return Get<Toolkit::Label>(name)->Text(); }
    static int Coins() { return Client::Ins->Player->Me.Coin->Amount; }

    Testing::ScriptedServer server;
};

TEST_F(DailyEndGameTableTest, ThePanelShowsTheDayOnceAndLetsInOnlyWithATryOrAsAVip) {
    UI::ModMenu::Ins->UIStack::Cover(
        {{QUrl("qrc:/DailyHost.qml"), "import QtQuick; import Xiangqi\nUIBehaviour { anchors.fill: parent\n"
                                      "DailyEndGamePanel { objectName: 'DailyEndGame' } }"}});
    WaitFor("DailyHost");
    auto* panel = Get<GameClient::DailyEndGame>("DailyEndGame");
    // Counts afresh at each call, and only below the panel.
    const auto pieces = [panel] { return int(Drawn<Game::QiyoPiece>(panel).size()); };

    // Before any daily endgame: the template's position, and only a tip.
    panel->SetData();
    Advance(0.5);
    EXPECT_EQ(pieces(), 4);
    Click("dailyEnter");
    Advance(0.5);
    EXPECT_EQ(server.Count("EndGame.StartGame"), 0);

    // Shown twice, with another position in between: one set of pieces, the last one's.
    Query(Daily(MateFen, 1, 3));
    panel->SetData();
    Query(Daily(DrawFen, 3, 3));
    panel->SetData();
    Advance(0.5);
    // Both positions have four pieces, so a set left over would make eight. The count cannot tell
    // which position is shown; the next check does.
    EXPECT_EQ(pieces(), 4);
    // The advisor stands where the second position has it; the first has no piece there.
    EXPECT_TRUE(Sees("preview198"));
    // Three of three tries are used, which leaves 0.
    EXPECT_EQ(Text("tries"), "(Tries:0/3)");
    EXPECT_EQ(Text("passLine"), "Tried by 4, solved by 25%");
    EXPECT_EQ(Text("localLine"), "Solved in all regions: 0");

    // No tries left and 449 coins: the offer, and after it only a tip.
    Client::Ins->Player->Me.Coin->SetAmount(449, false);
    // The price is 450 coins, so the player is one short.
    Click("dailyEnter");
    WaitFor("confirm");
    Click("confirm");
    Advance(1);
    // Neither a purchase nor a start may have reached the server, so the sum must be 0.
    EXPECT_EQ(server.Count("EndGame.BuyTicket") + server.Count("EndGame.StartGame"), 0);

    // A VIP plays on without tries.
    Client::Ins->VIP->InitInfo(JObject{{"vip", 86400}});
    panel->RefreshText();
    EXPECT_EQ(Text("tries"), "Tries (unlimited for VIP)");
    Click("dailyEnter");
    WaitFor("GameBoard");
    EXPECT_EQ(server.Count("EndGame.StartGame"), 1);
    // The try is still counted for a VIP: 3 becomes 4, past the total of 3.
    EXPECT_EQ(Client::Ins->EndGame->endGameInfo->DailyTimes, 4);
    EXPECT_EQ(Qiyo::GameInfo->Mode, GameMode::DailyEndGame);
}

TEST_F(DailyEndGameTableTest, ARedWinOrADrawSolvesThePuzzleAndOnlyTheComputersWinFailsIt) {
    server.Answer("EndGame.Success", JObject{{"rank", 2}, {"passRate", 40}, {"firstToday", true}});
    // The two replies differ in their members, so the dialog can show a place only after a
    // success.
    server.Answer("EndGame.Fail", JObject{{"passRate", 25}, {"friendPass", 0}});
    /// Which of the table's hooks the result ran: each goes with its sound.
    struct Hooks : UI::GameEventState {
        // The list is held by reference because the table takes ownership of the hooks, while the
        // test reads the list afterwards.
        explicit Hooks(QStringList& heard) : heard(heard) {}
        void win() override { heard << "win"; }
        void lose() override { heard << "lose"; }
        void draw() override { heard << "draw"; }
        QStringList& heard;
    };
    struct Case {
        QString fen;
        int mv;
        QString report;
        QString ribbon;
        QString hook;
    };
    for (const Case& test : {Case{MateFen, MateMove, "EndGame.Success", "dailyWin", "win"},
                             Case{DrawFen, DrawMove, "EndGame.Success", "dailyDraw", "draw"},
                             Case{LoseFen, LoseMove, "EndGame.Fail", "dailyLose", "lose"}}) {
        SCOPED_TRACE(test.fen.toStdString());
        // Earlier rounds have reported too, so each round checks the growth. The sum of both
        // actions shows that no second report of the other kind went out.
        const int reports = server.Count("EndGame.Success") + server.Count("EndGame.Fail");
        const int sameReports = server.Count(test.report);
        Query(Daily(test.fen));
        Sit();
        QStringList heard;
        // The table exists only after `Sit`, and the hooks must be in place before the move that
        // ends the game.
        GameBoard::Ins->eventState = std::make_unique<Hooks>(heard);
        // Puts at least three seconds on the table's clock, which the check of the ticks below
        // relies on.
        Advance(3);
        End(test.mv);
        EXPECT_EQ(server.Count(test.report), sameReports + 1);
        EXPECT_EQ(server.Count("EndGame.Success") + server.Count("EndGame.Fail"), reports + 1);
        // Checks all three ribbons, so that a wrong one shown beside the right one fails as well.
        for (const QString ribbon : {"dailyWin", "dailyDraw", "dailyLose"})
            EXPECT_EQ(Sees(ribbon), ribbon == test.ribbon) << ribbon.toStdString();
        EXPECT_THAT(heard, testing::ElementsAre(test.hook));
        // A solved puzzle shows its place; a failed one the tries left.
        EXPECT_EQ(Sees("dailyPlace"), test.report == "EndGame.Success");
        EXPECT_EQ(Sees("dailyTries"), test.report == "EndGame.Fail");
        Picture("daily/en-upright-table-" + test.hook);
        // Leaves the result and then the table, so that the next case sits down at a new one.
        UI::ModMenu::Ins->BackTo(GameBoard::Group);
        UI::ModMenu::Ins->Back(true);
        Advance(0.5);
    }
    // The time is the table's, in ticks; a failure tells the day alone, without the location.
    const qint64 ticks = server.LastSent("EndGame.Success")["time"].AsLong();
    EXPECT_GE(ticks, 30'000'000);
    EXPECT_LT(ticks, 60'000'000);
    EXPECT_EQ(server.LastSent("EndGame.Success")["day"].AsInt(), Day);
    // Comparing the whole text makes any further member in the report a failure.
    EXPECT_EQ(server.LastSent("EndGame.Fail").ToJsonString(), (JObject{{"day", Day}}).ToJsonString());
}

TEST_F(DailyEndGameTableTest, ADayThatCannotBeReadStillOpensTheChaptersWithTheLastDayRead) {
    Query(Daily(MateFen, 1, 3));
    // Keeps the object itself, so the check below also notices a replacement with equal content.
    const std::shared_ptr<GameClient::EndGameInfo> known = Client::Ins->EndGame->endGameInfo;
    JObject noDay = Daily(DrawFen);
    // Three ways to spoil the reply: no day, a board whose JSON breaks off, and a valid board with
    // a move that is no move.
    noDay.Remove("day");
    JObject boardNoJson = Daily(DrawFen);
    boardNoJson["chessboard"] = "{\"FEN\": ";
    JObject badMove = Daily(DrawFen);
    badMove["chessboard"] =
        JObject{{"FEN", DrawFen}, {"moveList", JArray{JObject{{"v", "x"}}}}}.ToJsonString();
    for (const JObject& reply : {noDay, boardNoJson, badMove}) {
        SCOPED_TRACE(reply.ToJsonString().toStdString());
        // Replaces the good reply that `Query` left, so opening the chapters meets the bad one.
        server.Answer("EndGame.Query", reply);
        UI::EndGameChapterBoard::Show();
        WaitFor("EndGameChapterBoard");
        Advance(0.5);
        // This also takes the matching lines out of the log, so every round has to log the error
        // anew.
        ExpectLoggedError("The daily endgame cannot be read");
        EXPECT_EQ(Client::Ins->EndGame->endGameInfo, known);
        // Still the first reply's count: 3 tries less 1 used. The bad replies would have given 3
        // of 3.
        EXPECT_EQ(Text("tries"), "(Tries:2/3)");
        UI::ModMenu::Ins->BackTo(UI::EndGameChapterBoard::Group);
        UI::ModMenu::Ins->Back(true);
        Advance(0.5);
    }
}

TEST_F(DailyEndGameTableTest, TheRewardOfTheDaysFirstClearIsAddedOnceAndNotUploaded) {
    struct Case {
        bool firstToday;
        int coinsAfter;
        bool rewardShown;
    };
    // The reward comes with `firstToday` false: 1000 + 200 = 1200 coins. The second case has it
    // true and must stay at 1200, not reach 1400.
    for (const Case test : {Case{false, 1200, true}, Case{true, 1200, false}}) {
        SCOPED_TRACE(test.firstToday);
        server.Answer("EndGame.Success",
                      JObject{{"rank", 1}, {"passRate", 50}, {"firstToday", test.firstToday}});
        Query(Daily(MateFen));
        Sit();
        End(MateMove);
        EXPECT_EQ(Coins(), test.coinsAfter);
        EXPECT_EQ(Sees("dailyReward"), test.rewardShown);
        if (test.rewardShown) {
            EXPECT_EQ(Text("dailyReward"), "+200");
        }
        EXPECT_EQ(Text("dailyPlace"), "Today's place in all regions: 1. Solved by 50% of players.");
        Picture("daily/en-upright-table-won");
        UI::ModMenu::Ins->BackTo(GameBoard::Group);
        UI::ModMenu::Ins->Back(true);
        Advance(0.5);
    }
    // Looks at the whole test, so neither case may have sent the new amount of coins.
    EXPECT_EQ(server.Count("Item.SetAmount"), 0);
}

TEST_F(DailyEndGameTableTest, WithoutTheServersAnswerTheResultShowsTheOutcomeAlone) {
    // The refusal may be logged as an error, which would otherwise fail the test when it ends.
    AllowLoggedError("EndGame.Success");
    server.Refuse("EndGame.Success", "The server is away.");
    Query(Daily(MateFen));
    Sit();
    End(MateMove);
    EXPECT_TRUE(Sees("dailyWin"));
    EXPECT_TRUE(Sees("dailyTime"));
    EXPECT_EQ(Text("dailyUnsent"),
              "Your result did not reach the server, so there is no place or pass rate to show.");
    EXPECT_FALSE(Sees("dailyPlace"));
    EXPECT_FALSE(Sees("dailyReward"));
    // No answer, no reward: the coins stay as they were at login.
    EXPECT_EQ(Coins(), 1000);
    Picture("daily/en-upright-unsent");
}

TEST_F(DailyEndGameTableTest, TheTablesRestartUsesATryAndWhenNoneIsLeftOffersThreeForCoins) {
    // `coin` is a change, not a balance: 450 - 450 leaves 0.
    server.Answer("EndGame.BuyTicket", JObject{{"dailyTotal", 6}, {"coin", -450}});
    // Two tries are used here and `Sit` uses the third, so the first restart finds none left.
    Query(Daily(MateFen, 2, 3));
    Sit();
    GameClient::EndGameInfo& today = *Client::Ins->EndGame->endGameInfo;
    EXPECT_EQ(Text("dailyPass"), "4 tried, 25% solved");

    // Answers only the question about restarting. When no try is left, the offer follows with a
    // `confirm` button of its own, which the test clicks separately.
    const auto restart = [] {
        Click("restart");
        WaitFor("confirm");
        Click("confirm");
        Advance(1);
    };
    // All three used: the offer; 449 coins buy nothing and nothing is sent.
    restart();
    EXPECT_EQ(server.Count("EndGame.StartGame"), 0);
    EXPECT_EQ(today.DailyTimes, 3);
    Client::Ins->Player->Me.Coin->SetAmount(449, false);
    // Stops the test here if the offer is missing, as the click below would have nothing to hit.
    ASSERT_TRUE(Sees("confirm"));
    Click("confirm");
    Advance(1);
    EXPECT_EQ(server.Count("EndGame.BuyTicket"), 0);

    // 450 coins buy three more, and a try starts on the fresh board.
    Client::Ins->Player->Me.Coin->SetAmount(450, false);
    restart();
    // The second confirmation accepts the offer.
    Click("confirm");
    Advance(2);
    WaitForTurn();
    // The refused purchase sent nothing, so this is the only one.
    EXPECT_EQ(server.Count("EndGame.BuyTicket"), 1);
    EXPECT_EQ(server.Count("EndGame.StartGame"), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(today.DailyTotal, 6);
    // Three tries were used and the restart takes the fourth, out of the new total of 6.
    EXPECT_EQ(today.DailyTimes, 4);
    // The name and time come from the reply to "EndGame.StartGame", so the table has taken it in.
    EXPECT_EQ(Text("dailyFastest"), "Fastest: Bo 12.35 s");
}

TEST_F(DailyEndGameTableTest, TheRankingsShowTheOwnRowRankedUnrankedOrClearedWithoutAPlace) {
    Query(Daily(MateFen));
    Sit();
    JObject bo = Profile(8, "Bo");
    bo["index"] = 1;
    bo["endGameLike"] = 3;
    bo["maxEndGameWin"] = 4;
    // Index 0 stands for no place, and a record of -1 for none to show. The script must be set
    // before the click that opens the rankings.
    server.Answer("EndGame.GetTotalRank",
                  JObject{{"me", JObject{{"index", 0}, {"endGameLike", 2}, {"maxEndGameWin", -1}}},
                          {"list", JArray{bo}}});
    Click("rank");
    WaitFor("myRow");
    Advance(0.5);

    // Outside the ranking, and with no record to show.
    auto* mine = Get<UI::TotalRankItem>("myRow");
    // The lookups start from the row, since the other rows have parts of the same names.
    EXPECT_EQ(mine->findChild<UI::RankPlace*>()->Place(), 0);
    EXPECT_TRUE(mine->findChild<QQuickItem*>("unranked")->isVisible());
    EXPECT_FALSE(mine->findChild<Toolkit::Label*>("best")->parentItem()->isVisible());
    EXPECT_EQ(mine->findChild<Toolkit::Label*>("likes")->Text(), "2");

    // A like goes to the row's player and takes the server's count; the own row sends none.
    UI::TotalRankItem* first = nullptr;
    // The own row is of the same class, so it is left out, as are cells that hold no data. The row
    // wanted is found by its player's id.
    for (auto* cell : Drawn<UI::TotalRankItem>())
        if (cell != mine && cell->Data() && cell->Data()->Player.ID == 8)
            first = cell;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->findChild<UI::RankPlace*>()->Place(), 1);
    // The reply is the new count itself, which the row must show in place of 3.
    server.Answer("EndGame.Like", 4);
    Click(first->findChild<QQuickItem*>("like"));
    Advance(0.5);
    EXPECT_EQ(server.LastSent("EndGame.Like").ToJsonString(), (JObject{{"id", 8}}).ToJsonString());
    EXPECT_TRUE(first->Liked());
    EXPECT_EQ(first->findChild<Toolkit::Label*>("likes")->Text(), "4");
    Click(mine->findChild<QQuickItem*>("like"));
    Advance(0.5);
    // Still the one like for the other player, so the click on the own row sent nothing.
    EXPECT_EQ(server.Count("EndGame.Like"), 1);
    Advance(3);
    Picture("daily/en-upright-table-ranking-total");

    const qint64 today = DateTimeExt::GetTodayStart(Toolkit::Time::UnixSeconds());
    JObject champion = Profile(8, "Bo");
    champion["index"] = 1;
    champion["time"] = 123456789;
    champion["finish"] = true;
    JObject fourth = Profile(9, "Cy");
    fourth["index"] = 4;
    fourth["time"] = 200000000;
    // The first day has an own row and two listed ones, the second an own row alone, without a
    // time or a list. That makes 3 + 1 = 4 rows.
    const JArray days{
        JObject{{"day", today},
                {"my", JObject{{"index", 0}, {"time", 300000000}, {"finish", true}}},
                {"list", JArray{champion, fourth}}},
        JObject{{"day", today - 86400}, {"my", JObject{{"index", 3}, {"finish", false}}}},
    };
    server.Answer("EndGame.GetDayRank", days);
    // Searches anew each time, so no row from before a change of tab is used.
    const auto rows = [] { return Drawn<UI::TimeRankItem>(); };
    // Each day once, also after going to the other tab and back.
    for (int visit = 0; visit < 2; ++visit) {
        Click("timeTab");
        WaitFor("dayDate");
        Advance(0.5);
        // Days added again on the second visit would make eight rows.
        ASSERT_EQ(rows().size(), 4u);
        Click("totalTab");
        Advance(0.5);
    }
    Click("timeTab");
    Advance(0.5);
    struct Row {
        int place;
        QString record;
    };
    // In the order drawn. The first row is solved but has no place. The last shows place 0
    // although its reply says 3, because the day was not finished.
    const std::vector<Row> expected{
        {0, "30.00 s"}, {1, "Champion Bo: 12.35 s"}, {4, "20.00 s"}, {0, "Not solved"}};
    const std::vector<UI::TimeRankItem*> shown = rows();
    // The loop indexes both lists, so their lengths must agree first.
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->findChild<UI::RankPlace*>()->Place(), expected[i].place);
        EXPECT_EQ(shown[i]->findChild<Toolkit::Label*>("dayRecord")->Text(), expected[i].record);
    }
    EXPECT_TRUE(shown[0]->mine);
    EXPECT_TRUE(shown[0]->findChild<QQuickItem*>("unranked")->isVisible());
    // The last header drawn is yesterday's.
    const QDate date = DateTimeExt::ToDateTime(today - 86400).date();
    // Month and day have no leading zeros, as in 2026/3/3.
    EXPECT_EQ(Text("dayDate"), QString("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day()));
    Picture("daily/en-upright-table-ranking-days");
}

/// The day's champion who is the player shows twice, in the own row and in the list: the own row says it is
/// the player's result, and neither loses its time to a long name.
TEST_F(DailyEndGameTableTest, TheOwnResultSaysSoAndALongNameKeepsItsTime) {
    Query(Daily(MateFen));
    Sit();
    server.Answer("EndGame.GetTotalRank",
                  JObject{{"me", JObject{{"index", 0}, {"maxEndGameWin", -1}}}, {"list", JArray()}});
    // With the id of the login, the listed champion and the own row are the same player.
    JObject champion = Profile(MyID, "Clever Willow");
    champion["index"] = 1;
    // 247200000 ticks are 24.72 s, the ending that both rows must keep.
    champion["time"] = 247200000;
    champion["finish"] = true;
    const qint64 today = DateTimeExt::GetTodayStart(Toolkit::Time::UnixSeconds());
    server.Answer("EndGame.GetDayRank",
                  JArray{JObject{{"day", today},
                                 {"my", JObject{{"index", 1}, {"time", 247200000}, {"finish", true}}},
                                 {"list", JArray{champion}}}});
    Click("rank");
    WaitFor("myRow");
    Advance(0.5);
    Click("timeTab");
    WaitFor("dayDate");
    Advance(0.5);
    const std::vector<UI::TimeRankItem*> shown = Drawn<UI::TimeRankItem>();
    // The own row and the single row of the list.
    ASSERT_EQ(shown.size(), 2u);
    for (UI::TimeRankItem* row : shown) {
        SCOPED_TRACE(row->mine ? "own row" : "list row");
        // The mark must be on the own row and missing from the list row, though both show the same
        // player.
        EXPECT_EQ(row->findChild<QQuickItem*>("ownResult")->isVisible(), row->mine);
        auto* record = row->findChild<Toolkit::Label*>("dayRecord");
        EXPECT_TRUE(record->Text().endsWith("24.72 s"));
        // The label's first child carries the `truncated` property. The text alone would still
        // hold the time when the drawing cuts it off.
        EXPECT_FALSE(record->childItems().front()->property("truncated").toBool()) << "the time is cut off";
        // Every line of the record within the row.
        EXPECT_TRUE(Testing::SceneRect(row).contains(Testing::SceneRect(record)))
            << "the record runs out of its row";
    }
    EXPECT_TRUE(shown[0]->mine);
    Picture("daily/en-upright-table-ranking-own-champion");
}

TEST_F(DailyEndGameTableTest, TheCountOfResultsStartsAgainOnEachDayOfUtcPlus8AndSpacesTheAdverts) {
    using Tessel::Security::PrefstoreAES;
    GameClient::EndGameModule& module = *Client::Ins->EndGame;
    // Midnight at UTC+8 is 16:00 UTC on 31 December, so the new day and the new year start while
    // UTC is still in the old ones.
    const qint64 newYear =
        QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, 8 * 3600).toSecsSinceEpoch();
    // When the count was stored, the time at which it is loaded, the count stored and the count
    // expected back.
    struct Case {
        qint64 stamped;
        qint64 now;
        int stored;
        int read;
    };
    // In time order, as the clock runs only forward.
    for (const Case test :
         {Case{newYear - 23 * 3600, newYear - 60, 2, 2}, Case{newYear - 3600, newYear + 1800, 2, 0}}) {
        // The first case runs from 01:00 to 23:59 of one day at UTC+8 and keeps its 2, though the
        // UTC date changes in between. The second runs from 23:00 to 00:30, only 90 minutes and
        // one date in UTC, and reads 0.
        Testing::VirtualClock::Get().SetUnixSeconds(test.now);
        PrefstoreAES::SetInt("ShowAdTimes", test.stored);
        PrefstoreAES::SetLong("timeStamp", test.stamped);
        module.Load();
        EXPECT_EQ(module.ShowAdTimes(), test.read) << test.stamped;
    }
    // A value set on a new day is dropped for the day's first.
    PrefstoreAES::SetLong("timeStamp", newYear - 3600);
    // The stamp is yesterday's again while the clock still stands at 00:30 of the new day.
    module.Load();
    module.SetShowAdTimes(5);
    // The 5 is not kept: the count starts at 0, and the stamp moves to the present.
    EXPECT_EQ(PrefstoreAES::GetInt("ShowAdTimes"), 0);
    EXPECT_EQ(PrefstoreAES::GetLong("timeStamp"), newYear + 1800);

    // The second result of a day brings the advert, the third none.
    server.Answer("EndGame.Success", JObject{{"rank", 1}, {"passRate", 50}, {"firstToday", true}});
    for (const auto& [before, advert] : std::vector<std::pair<int, bool>>{{1, true}, {2, false}}) {
        // The stamp is of today by now, so this value is kept: 1 makes the coming result the day's
        // second, 2 its third.
        module.SetShowAdTimes(before);
        Query(Daily(MateFen));
        Sit();
        // `End` would click the advert away before it could be checked, so the move is played
        // directly.
        PlayMove(MateMove);
        WaitFor("DailyEndGameOverDialog");
        Advance(1);
        EXPECT_EQ(Sees("leave"), advert) << before;
        // Each result counts, whether or not it brought an advert.
        EXPECT_EQ(module.ShowAdTimes(), before + 1);
        if (advert)
            Click("leave");
        UI::ModMenu::Ins->BackTo(GameBoard::Group);
        UI::ModMenu::Ins->Back(true);
        Advance(0.5);
    }
}

} // namespace
