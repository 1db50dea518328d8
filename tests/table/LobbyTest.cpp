/*
 * Drives the online lobby by clicks and checks three things after each step: what is on screen,
 * which requests reached the scripted server, and what the client's shared state holds. The
 * fixture logs in as one player and leaves the client on the lobby. A test then scripts the
 * answers it needs before the click that asks for them, since a request is answered with whatever
 * is set at that moment. Coins and the current field live in the client and in static state, so
 * tests set them directly and read them back. Request counts add up over a test, so several checks
 * compare with a count taken just before the step.
 */
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/DataModule.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "game/model/DeskInfo.h"
#include "journeys/TableJourney.h"
#include "online/screens/ChooseFieldDialog.h"
#include "online/screens/OnlineSelectBoard.h"
#include "social/model/FriendModule.h"
#include "social/model/PlayerModule.h"
#include "support/ScriptedServer.h"
#include "table/screens/GameBoard.h"

namespace {

using namespace Game;
using GameClient::Client;
using Tessel::RPC::RPCResp;
using UI::ChooseFieldDialog;
using UI::GameBoard;
using UI::OnlineSelectBoard;

// The login answer and the player's own seat at a desk both carry this id, so the client finds
// itself at the table.
constexpr int MyID = 7;

JObject Seat(int id, int side, const QString& name) {
    return {{"id", id}, {"name", name}, {"avatar", 2}, {"side", side}, {"ready", false}, {"online", true}};
}

// A desk before its game, with the player on side 0 and an opponent on side 1, neither of them
// ready. It serves both as the answer to a join and as the data for opening a table directly. Its
// id is 21 for any mode.
JObject WaitingDesk(OnlineGameMode mode) {
    return {{"id", 21},     {"state", int(GameState::Prepare)}, {"mode", int(mode)},
            {"watcher", 0}, {"myPlayer", Seat(MyID, 0, "Ann")}, {"oppPlayer", Seat(8, 1, "Bo")}};
}

// One row of the watch list. Here the seats come as an array and the time played is in seconds,
// while a desk to join names its two players separately.
JObject LiveDesk(int id, int mode, int playTime, const QString& red, const QString& black) {
    return {{"id", id},    {"mode", mode},         {"watcher", 3},
            {"steps", 12}, {"playTime", playTime}, {"players", JArray{Seat(31, 0, red), Seat(32, 1, black)}}};
}

/// The lobby and its dialogs against a server that the test scripts, after a real login.
class LobbyTest : public Testing::TableJourney {
protected:
    void SetUp() override {
        // The answers are set before Open, because the login and the lobby's first requests need
        // them at once.
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", MyID}, {"name", "Ann"}});
        server.Answer("Desk.GetPlayerCount", JObject{{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}});
        server.Answer("Desk.GetList", JArray());
        server.Answer("Desk.Leave");
        server.Answer("Desk.ChangeReady");
        Open({.options = {.server = server.Url()}, .language = "en"});
        WaitForMainMenu();
        OnlineSelectBoard::Show();
        Settle();
        // The field is static and outlives a test. Without this reset a test would start with the
        // field that the one before it left behind.
        ChooseFieldDialog::CurField = 0;
    }
    // The body of a destructor runs before the members are destroyed, so the client quits while
    // its server still exists.
    ~LobbyTest() override { Quit(); }

    /// Returns once the client has taken in all that the server sent before, and answered it.
    void Settle() {
        RoundTrip(server);
        WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
        Advance(0.3);
    }
    void Press(const QString& name) {
        Click(name);
        Settle();
    }
    void Push(const QString& action, const JObject& param) {
        server.Push(action, param);
        Settle();
    }
    // Changes the balance held by the client without a scripted answer from the server, so a test
    // can put it exactly on either side of a limit.
    static void SetCoins(int coins) { Client::Ins->Player->Me.Coin->SetAmount(coins, false); }
    static int Coins() { return Client::Ins->Player->Me.Coin->Amount; }
    /// Closes whatever the last step opened above the lobby.
    static void BackToLobby() {
        UI::ModMenu::Ins->BackTo(OnlineSelectBoard::Group);
        Advance(0.5);
    }

    Testing::ScriptedServer server;
};

TEST_F(LobbyTest, EachFieldLetsInOnlyTheCoinsOfItsRangeAndJoinsWithItsStake) {
    server.Answer("Desk.Join", WaitingDesk(OnlineGameMode::Normal10));
    enum Outcome { Joins, Short, OutOfRange };
    struct Case {
        int coins;
        const char* press;
        Outcome outcome;
        // The field and the stake are read only for a case that joins; the other cases keep these
        // defaults.
        int field = -1;
        int stake = 0;
    };
    // Entries 100, 500, 2000; ranges 100~20000, 3000~200000, 20000 and more; stakes 200, 1000, 4000.
    const Case cases[] = {
        {50, "field0", Short},
        {100, "field0", Joins, 0, 200},
        {20000, "field0", Joins, 0, 200},
        {20001, "field0", OutOfRange},
        {2999, "field1", OutOfRange},
        {200000, "field1", Joins, 1, 1000},
        {1999, "field2", Short},
        {99999999, "field2", Joins, 2, 4000},
        // The quick start takes the last field whose least the coins reach, whatever its most.
        {50, "quickStart", Short},
        {5000, "quickStart", Joins, 1, 1000},
        {20000, "quickStart", Joins, 2, 4000},
    };
    // A balance below the entry gives the shortfall dialog, and one that covers the entry but lies
    // outside the range gives a message. With 2999 coins field 1 is affordable at 500 but starts
    // at 3000, so it is out of range. With 1999 coins field 2 is one short of its entry of 2000.
    for (const Case& test : cases) {
        SCOPED_TRACE(QString("%1 coins, %2").arg(test.coins).arg(test.press).toStdString());
        SetCoins(test.coins);
        const int joins = server.Count("Desk.Join");
        Press("tenMinutes");
        Press(test.press);
        EXPECT_EQ(server.Count("Desk.Join"), joins + (test.outcome == Joins ? 1 : 0));
        EXPECT_EQ(Sees("primaryField"), test.outcome == Short);
        EXPECT_EQ(Sees(Text(LString::UI_CHOOSEFIELDDIALOG_CHECKCANENTER)), test.outcome == OutOfRange);
        if (test.outcome == Joins) {
            // The whole request is compared as text, so an extra or missing key fails as well as a
            // wrong value.
            EXPECT_EQ(server.LastSent("Desk.Join").ToString(),
                      JObject({{"mode", 3}, {"coin", test.stake}}).ToString());
            EXPECT_EQ(ChooseFieldDialog::CurField, test.field);
            EXPECT_TRUE(GameBoard::Ins) << "the table opens at the desk";
            EXPECT_EQ(Coins(), test.coins) << "the entry is paid when a game begins, not before";
        }
        BackToLobby();
        // The next case may expect the out-of-range message to be absent, so the one shown here
        // needs time to go.
        Advance(3);
    }
}

TEST_F(LobbyTest, AFieldWithoutAnUpperLimitAdmitsAnyBalanceAndSaysSo) {
    server.Answer("Desk.Join", WaitingDesk(OnlineGameMode::Normal5));
    // This is a reference into the client's own data, so the assignment below changes the limits
    // the lobby uses.
    QList<int>& most = Client::Ins->data->ModeEnterCostMax;
    most = {0, 200000, -1};
    EXPECT_EQ(ChooseFieldDialog::GetCoinLimitStr(0), "100~0");
    EXPECT_EQ(ChooseFieldDialog::GetCoinLimitStr(1), "3000~200000");
    EXPECT_EQ(ChooseFieldDialog::GetCoinLimitStr(2),
              "20000" + Text(LString::UI_CHOOSEFIELDDIALOG_GETCOINLIMITSTR));
    // These are the indexes just outside the three fields, and they give an empty text.
    for (const int notAField : {-1, 3})
        EXPECT_EQ(ChooseFieldDialog::GetCoinLimitStr(notAField), "") << notAField;

    // 50000 is above the 20000 that field 0 normally allows, so the join shows that a most of 0
    // sets no limit, even though the label prints it as a number.
    SetCoins(50000);
    Press("fiveMinutes");
    EXPECT_TRUE(Sees("100~0"));
    Press("field0");
    EXPECT_EQ(server.LastSent("Desk.Join").ToString(), JObject({{"mode", 2}, {"coin", 200}}).ToString());
}

TEST_F(LobbyTest, RankJoinsWithoutAStakeAndNeverOpensTheFields) {
    server.Answer("Desk.Join", WaitingDesk(OnlineGameMode::Rank));
    // Rank needs 200 coins: 199 gives a message and no request, and 200 joins at once with a stake
    // of 0.
    SetCoins(199);
    Press("rankMode");
    EXPECT_EQ(server.Count("Desk.Join"), 0);
    EXPECT_TRUE(Sees(Text(LString::UI_SHOPPROPITEM_ONBUYCLICK)));
    Advance(3);

    SetCoins(200);
    Press("rankMode");
    EXPECT_FALSE(Sees("field0"));
    EXPECT_EQ(server.LastSent("Desk.Join").ToString(), JObject({{"mode", 1}, {"coin", 0}}).ToString());
    EXPECT_TRUE(GameBoard::Ins);
}

TEST_F(LobbyTest, TheShortfallOffersAVideoForCoinsAndThePrimaryFieldWhateverTheBalance) {
    server.Answer("Desk.Join", WaitingDesk(OnlineGameMode::Normal20));
    // Starting from field 2 makes the later change to field 0 visible.
    ChooseFieldDialog::CurField = 2;
    SetCoins(1999);
    Press("twentyMinutes");
    Press("field2");
    WaitFor("primaryField");
    EXPECT_TRUE(Sees(QString::number(Client::Ins->Config->NewAdRewardCoin)));
    Snapshot("lobby", "shortfall");
    Resize(Testing::OnItsSide);
    Advance(0.5);
    Picture("lobby/en-landscape-shortfall");
    Resize(Testing::Upright);
    Advance(0.5);

    // The video's coins come when it has been watched to its end, and the dialog has gone by then.
    const int rewarded = 1999 + Client::Ins->Config->NewAdRewardCoin;
    // The client reports its new total, not the coins gained, and the scripted answer confirms the
    // same total.
    server.Answer("Item.SetAmount", JObject{{"id", 1}, {"amount", rewarded}});
    Click("watchVideo");
    WaitFor("SampleVideo");
    EXPECT_FALSE(Sees("primaryField"));
    Advance(6);
    WaitUntil([] { return !Sees("SampleVideo"); });
    Settle();
    EXPECT_EQ(Coins(), rewarded);
    EXPECT_EQ(server.LastSent("Item.SetAmount").ToString(),
              JObject({{"id", 1}, {"amount", rewarded}}).ToString());

    // 50 coins do not cover even the entry of field 0, which is 100. The field itself refuses, yet
    // the offer in the shortfall dialog joins that same field with its stake of 200.
    SetCoins(50);
    Press("field0");
    // The count is still zero for the whole test, so neither the earlier shortfall nor the video
    // led to a join.
    EXPECT_EQ(server.Count("Desk.Join"), 0);
    Press("primaryField");
    EXPECT_EQ(server.LastSent("Desk.Join").ToString(), JObject({{"mode", 4}, {"coin", 200}}).ToString());
    EXPECT_EQ(ChooseFieldDialog::CurField, 0);
    EXPECT_FALSE(Sees("primaryField"));
}

TEST_F(LobbyTest, ThePlayerCountsReadEachModesKeyAndAMissingOneIsNone) {
    // Key "3" is missing, so its mode must show 0, and the 9 under "3x" must appear nowhere.
    server.Answer("Desk.GetPlayerCount", JObject{{"1", 4}, {"2", 7}, {"4", 1}, {"3x", 9}});
    // Leaving the match tab and coming back makes the lobby take the new counts in place of the
    // zeros from SetUp.
    Press("localTab");
    Press("matchTab");
    const auto shows = [this](int count) {
        return Sees(
            Text(LString::ONLINE_SELECT_BOARD_ON_MATCH_ACTIVE).replace("{0}", QString::number(count)));
    };
    // The check finds a text anywhere on screen and not by mode, which is why the four counts all
    // differ.
    for (const int count : {4, 7, 0, 1})
        EXPECT_TRUE(shows(count)) << count;
    EXPECT_FALSE(shows(9));
}

TEST_F(LobbyTest, BackFromAGameTheCountsAreAskedForAgain) {
    const auto shows = [this](int count) {
        return Sees(
            Text(LString::ONLINE_SELECT_BOARD_ON_MATCH_ACTIVE).replace("{0}", QString::number(count)));
    };
    EXPECT_TRUE(shows(0));
    server.Answer("Desk.Join", WaitingDesk(OnlineGameMode::Normal5));
    SetCoins(500);
    Press("fiveMinutes");
    Press("field0");
    ASSERT_TRUE(GameBoard::Ins);
    // Taken while the table is open, so that the check below measures only the return to the
    // lobby.
    const int asked = server.Count("Desk.GetPlayerCount");
    server.Answer("Desk.GetPlayerCount", JObject{{"1", 0}, {"2", 3}, {"3", 0}, {"4", 0}});
    Push("Desk.OnKickout", JObject());
    ASSERT_FALSE(GameBoard::Ins);
    EXPECT_EQ(server.Count("Desk.GetPlayerCount"), asked + 1);
    EXPECT_TRUE(shows(3));
}

TEST_F(LobbyTest, TheWatchListAsksForItsFilterAndShowsFullEmptyAndFailedLists) {
    // The third desk has a mode but no id, so it is dropped with a logged error while the two
    // before it are still listed.
    server.Answer("Desk.GetList", JArray{LiveDesk(41, 2, 59, "Cao", "Dai"), LiveDesk(42, 1, 61, "Eng", "Fu"),
                                         JObject{{"mode", 3}, {"players", JArray()}}});
    Press("watchTab");
    ExpectLoggedError("A live desk without its id or mode is left out");
    EXPECT_EQ(server.LastSent("Desk.GetList").ToString(), "{}") << "all modes name none";
    for (const char* name : {"Cao", "Dai", "Eng", "Fu"})
        EXPECT_TRUE(Sees(name)) << name;
    // Minutes are rounded up: 59 seconds show as 1 and 61 seconds as 2.
    EXPECT_TRUE(Sees(Text(LString::WATCH_LIST_ITEM_SET_DATA_2).replace("{0}", "1")))
        << "59 s are a minute begun";
    EXPECT_TRUE(Sees(Text(LString::WATCH_LIST_ITEM_SET_DATA_2).replace("{0}", "2")));
    EXPECT_TRUE(Sees(Text(LString::WATCH_LIST_ITEM_SET_DATA).replace("{0}", "3")));
    Snapshot("lobby", "watch-list");
    Resize(Testing::OnItsSide);
    Advance(0.5);
    Picture("lobby/en-landscape-watch-list");
    Resize(Testing::Upright);
    Advance(0.5);

    server.Answer("Desk.GetList", JArray{LiveDesk(43, 5, 10, "Gao", "Hu")});
    Press("filter");
    Press("filter5");
    EXPECT_EQ(server.LastSent("Desk.GetList").ToString(), JObject({{"mode", 5}}).ToString());
    EXPECT_TRUE(Sees("Gao"));
    EXPECT_FALSE(Sees("Cao"));
    EXPECT_TRUE(Sees(Text("ONLINE_SELECT_BOARD_FILTER_5")));

    server.Answer("Desk.GetList", JArray());
    Press("refresh");
    EXPECT_FALSE(Sees("Gao"));
    EXPECT_TRUE(Sees(Text(LString::ONLINE_SELECT_BOARD_REFRESH_WATCH_LIST)));

    // A list with a row in it has to be on screen first, or the refused refresh would have nothing
    // to keep.
    server.Answer("Desk.GetList", JArray{LiveDesk(44, 5, 10, "Ivo", "Jun")});
    Press("refresh");
    server.Refuse("Desk.GetList", "The server is busy");
    AllowLoggedError("The server is busy");
    Advance(3);
    Press("refresh");
    EXPECT_TRUE(Sees("Ivo")) << "a failed list keeps the one before";
    EXPECT_TRUE(Sees(Text(LString::BOOK_BOARD_REFRESH_LIST)));
    // The five requests are the opening of the tab, the choice of the filter and three refreshes.
    // Opening the filter menu asks for nothing, and the refused request counts too.
    EXPECT_EQ(server.Count("Desk.GetList"), 5);
}

TEST_F(LobbyTest, TheStartOfAGamePaysTheEntryOfTheCurrentFieldOrOfRankAndNothingWithoutAField) {
    struct Case {
        OnlineGameMode mode;
        int field;
        int coins;
        int left;
    };
    // Field 2 costs 2000, so 5000 leaves 3000, and rank costs 200 whatever the field. Fields -1
    // and 3 do not exist and a friend game is free, so nothing is taken. In the last case 400
    // coins do not cover the 500 of field 1, and the balance stays as it is instead of going
    // negative.
    const Case cases[] = {
        {OnlineGameMode::Normal5, 0, 100, 0},     {OnlineGameMode::Normal10, 2, 5000, 3000},
        {OnlineGameMode::Normal20, -1, 500, 500}, {OnlineGameMode::Normal5, 3, 500, 500},
        {OnlineGameMode::Rank, -1, 200, 0},       {OnlineGameMode::Friend, 0, 500, 500},
        {OnlineGameMode::Normal5, 1, 400, 400},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(QString("mode %1, field %2").arg(int(test.mode)).arg(test.field).toStdString());
        ChooseFieldDialog::CurField = test.field;
        SetCoins(test.coins);
        server.Answer("Item.SetAmount", JObject{{"id", 1}, {"amount", test.left}});
        // Read after SetCoins and before the table opens, so the difference belongs to the game
        // alone.
        const int uploads = server.Count("Item.SetAmount");
        // A friend desk opens only for the client that invited or was invited.
        Client::Ins->Friend->InviteBattleRooms.insert(WaitingDesk(test.mode)["id"].OptInt());
        GameBoard::Show(GameInfo::OnlinePvp(test.mode), DeskInfo(WaitingDesk(test.mode)), std::nullopt);
        WaitFor("GameBoard");
        Settle();
        // The push begins the game, and the entry is paid at this point. A case that pays must
        // send exactly one new amount, and a case that does not must send none.
        Push("Desk.OnStart", JObject{{"side", 0}, {"recordID", 5}});
        WaitForTurn();
        EXPECT_EQ(Chess().State, GameState::Playing);
        EXPECT_EQ(Coins(), test.left);
        EXPECT_EQ(server.Count("Item.SetAmount"), uploads + (test.left != test.coins ? 1 : 0));
        BackToLobby();
    }
}

TEST_F(LobbyTest, APlayerKickedOutForNotBeingReadyIsBackInTheLobby) {
    server.Answer("Desk.Join", WaitingDesk(OnlineGameMode::Normal5));
    SetCoins(500);
    Press("fiveMinutes");
    Press("field0");
    ASSERT_TRUE(GameBoard::Ins);
    // The server's push alone closes the table; the player presses nothing.
    Push("Desk.OnKickout", JObject());
    EXPECT_FALSE(GameBoard::Ins);
    EXPECT_TRUE(Sees("fiveMinutes"));
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_KICKOUT)));
}

} // namespace

namespace {

TEST_F(LobbyTest, TheLobbyItsDialogsAndTheWatchBoardFitInEveryLanguageAndBothShapes) {
    server.Answer("Desk.GetList", JArray{LiveDesk(45, 4, 600, "Cao Cao", "Dai Yu")});
    server.Answer("Desk.EnterWatch", JObject{{"id", 45},
                                             {"state", int(GameState::Prepare)},
                                             {"mode", 4},
                                             {"watcher", 12},
                                             {"myPlayer", Seat(31, 0, "Cao Cao")}});
    for (const QString language : {"zh", "zht", "vi", "en"}) {
        SCOPED_TRACE(language.toStdString());
        // Each language opens the client anew and logs in again with the answers scripted in
        // SetUp.
        Open({.options = {.server = server.Url()}, .language = language});
        WaitForMainMenu();
        OnlineSelectBoard::Show();
        Settle();
        for (const QSize shape : {Testing::Upright, Testing::OnItsSide}) {
            Resize(shape);
            const QString name =
                "lobby-languages/" + language + (shape == Testing::Upright ? "-upright-" : "-sideways-");
            // 50 coins are below the entry of field 2, so pressing it below brings up the
            // shortfall dialog for its picture.
            SetCoins(50);
            // The round before ends on the watch tab, so the match tab has to be chosen again for
            // the second shape.
            Press("matchTab");
            Picture(name + "match");
            Press("twentyMinutes");
            Picture(name + "fields");
            Press("field2");
            Picture(name + "shortfall");
            BackToLobby();
            Press("localTab");
            Picture(name + "local");
            Press("watchTab");
            Picture(name + "watch");
            Press("liveDesk");
            WaitFor("chatInput");
            Advance(0.5);
            Picture(name + "watching");
            BackToLobby();
        }
        // Puts the shape back, so that the next language also starts upright.
        Resize(Testing::Upright);
    }
}

} // namespace
