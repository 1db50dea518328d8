#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/menu/MainBoard.h"
#include "framework/text/LString.h"
#include "game/model/DeskInfo.h"
#include "journeys/TableJourney.h"
#include "online/model/RankService.h"
#include "season/screens/BattleSeason.h"
#include "season/screens/BattleSelectBoard.h"
#include "season/screens/RankUpOrDownDialog.h"
#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"
#include "support/ScriptedServer.h"
#include "table/screens/GameBoard.h"
#include "toolkit/widgets/Label.h"

namespace {

using namespace Game;
using GameClient::Client;

constexpr int MyID = 7;
constexpr int OppID = 8;

JObject Seat(int id, int side, int seasonScore) {
    return {{"id", id},
            {"name", id == MyID ? "Ann" : "Bo"},
            {"avatar", 1},
            {"side", side},
            {"ready", false},
            {"online", true},
            {"sScore", seasonScore},
            {"timeUsed", 0},
            {"stepUsed", 0}};
}

JObject SeasonDesk(int myScore) {
    return {{"id", 12},
            {"state", int(GameState::Prepare)},
            {"mode", int(OnlineGameMode::SeasonMatch)},
            {"watcher", 0},
            {"myPlayer", Seat(MyID, 0, myScore)},
            {"oppPlayer", Seat(OppID, 1, 600)},
            {"moveList", JArray()}};
}

/// A ranking row: a profile with its place.
JObject Ranked(int id, const QString& name, int score, int place) {
    return {{"id", id},       {"name", name}, {"avatar", 2}, {"sScore", score},
            {"index", place}, {"win", 3},     {"lose", 1}};
}

/// The season's screens at a server that the test scripts, after a real login over a real socket.
class SeasonScreensTest : public Testing::TableJourney {
protected:
    void SetUp() override {
        server.AnswerLogins(
            {{"token", "T0KEN"}, {"id", MyID}, {"name", "Ann"}, {"curSeason", 2}, {"lastSeason", 1}});
        server.Echo("Item.SetAmount");
        // What the main menu asks each time it comes to the front.
        server.Answer("Friend.RedPoint", JObject{{"friend", 0}, {"request", 0}, {"chat", 0}});
        server.Answer("Desk.Leave");
        server.Answer("Desk.ChangeReady");
        server.Answer("Season.FetchRankList",
                      JObject{{"me", Ranked(MyID, "Ann", 540, 2)},
                              {"list", JArray{Ranked(OppID, "Bo", 600, 1), Ranked(MyID, "Ann", 540, 2)}}});
        server.Answer("Season.SeasonLog", JArray{JObject{{"id", 1}, {"score", 560}}});
    }
    ~SeasonScreensTest() override { Quit(); }

    void Launch(const char* language, bool tv) {
        Quit();
        Open({.options = {.tv = tv, .server = server.Url()}, .language = language});
        WaitForMainMenu();
    }
    void Settle() { RoundTrip(server); }
    void Push(const QString& action, const JObject& param) {
        server.Push(action, param);
        Settle();
    }
    static QString TextOf(const QString& name) { return Get<Toolkit::Label>(name)->Text(); }
    static int Coins() { return Client::Ins->Player->Me.Coin ? Client::Ins->Player->Me.Coin->Amount : -1; }

    Testing::ScriptedServer server;
};

// From the main menu through the settlement of the last season, the lobby, the purchase of tickets, the
// guide, the ranking and the history, into a season match and out of its result: every screen pictured,
// upright and on TV, in Chinese and in English.
TEST_F(SeasonScreensTest, ASeasonFromItsSettlementThroughAMatchInEveryEditionAndLanguage) {
    for (const char* language : {"zh", "en"}) {
        for (const bool tv : {false, true}) {
            SCOPED_TRACE(std::string(language) + (tv ? " tv" : " upright"));
            Launch(language, tv);
            const int coinsBefore = Coins();
            server.Answer("Season.Clear",
                          JObject{{"cur", 540},
                                  {"remain", 37},
                                  {"curId", 2},
                                  {"ticket", 0},
                                  {"last", 600},
                                  {"rewards", JArray{JObject{{"id", 1}, {"amount", coinsBefore + 700}},
                                                     JObject{{"id", 1001}, {"amount", 1}}}}});
            Choose("ranked");
            WaitFor("BattleSelectBoard");
            Settle();
            Snapshot("season", "battle");

            // The settlement shows what the server paid, which the bag has before anyone looks.
            ChooseAndWait("seasonMatch");
            WaitFor("SeasonSettlementDialog");
            EXPECT_EQ(Coins(), coinsBefore + 700);
            EXPECT_EQ(Client::Ins->Bag->AcquireItemInfo(1001)->Amount, 1);
            EXPECT_EQ(TextOf("settlementCoins"), "700");
            EXPECT_TRUE(Sees("settlementSkins"));
            Advance(1);
            Snapshot("season", "settlement");
            Choose("collectSettlement");
            WaitFor("NewSeason");
            Advance(1);
            Snapshot("season", "new-season");
            Choose("newSeasonOk");
            Advance(0.5);
            EXPECT_FALSE(Sees("NewSeason"));
            EXPECT_EQ(server.Count("Item.SetAmount"), 0) << "the server paid; the client reports nothing";

            Settle();
            EXPECT_EQ(TextOf("tickets"), "0/3");
            EXPECT_EQ(TextOf("seasonScore"), "540");
            Snapshot("season", "lobby");

            // Without tickets the match offers them. A refused purchase costs nothing.
            Choose("startSeasonMatch");
            WaitFor("GetTicket");
            Advance(1);
            Snapshot("season", "tickets");
            server.Refuse("Season.BuyTicket", "You can buy tickets only when you have none left.");
            AllowLoggedError("You can buy tickets");
            ChooseAndWait("buyTickets");
            EXPECT_EQ(Coins(), coinsBefore + 700);
            EXPECT_TRUE(Sees("GetTicket"));
            server.Answer("Season.BuyTicket", JObject{{"ticket", 3}, {"coin", coinsBefore + 200}});
            ChooseAndWait("buyTickets");
            Advance(0.5);
            EXPECT_FALSE(Sees("GetTicket"));
            EXPECT_EQ(Coins(), coinsBefore + 200);
            EXPECT_EQ(TextOf("tickets"), "3/3");

            Choose("tierButton");
            WaitFor("SeasonManual");
            Advance(1);
            Snapshot("season", "guide");
            Back();
            ChooseAndWait("seasonRanking");
            WaitFor("SeasonRankDialog");
            Advance(1);
            Snapshot("season", "ranking");
            Back();
            ChooseAndWait("seasonHistory");
            WaitFor("SeasonRecord");
            Advance(1);
            Snapshot("season", "history");
            Back();

            // A season desk charges no coin field's entry as its game starts.
            server.Answer("Desk.Join", SeasonDesk(540));
            ChooseAndWait("startSeasonMatch");
            WaitFor("GameBoard");
            EXPECT_EQ(server.Frames("Desk.Join").back()["P"]["mode"].OptInt(), 6);
            Push("Desk.OnStart", {{"side", 0}, {"recordID", 5}});
            Advance(1);
            EXPECT_EQ(Coins(), coinsBefore + 200);

            // A win of 25 from 540 crosses into the next tier: the result counts to it, then tells of it.
            server.Answer("Season.Clear", JObject{{"cur", 565}, {"remain", 37}, {"curId", 2}, {"ticket", 2}});
            Push("Game.OnFinish", {{"result", 4}, {"winner", 0}, {"scoreChange", JArray{25, -25}}});
            WaitFor("RankMatchOverDialog");
            // The body shows after 0.3 s, and the count runs half a second from there.
            Advance(0.35);
            EXPECT_NE(TextOf("seasonScoreChange"), "540(+25)") << "the count has only begun";
            Advance(0.15);
            Settle();
            EXPECT_EQ(TextOf("ticketsLeft"), "2/3");
            // The continue waits while the change of tier has not been told.
            Click("continueSeason");
            Settle();
            EXPECT_TRUE(Sees("RankMatchOverDialog"));
            Advance(0.5);
            EXPECT_EQ(TextOf("seasonScoreChange"), "540(+25)");
            WaitFor("RankUpOrDownDialog");
            Advance(1);
            Snapshot("season", "promotion");
            Choose("rankChangeOk");
            Advance(0.5);
            Snapshot("season", "result");
            Choose("continueSeason");
            WaitFor("RankMatchDialog");
            Settle();
            EXPECT_TRUE(UI::BattleSelectBoard::Group) << "back on the ranked-battle screen";
            EXPECT_FALSE(UI::GameBoard::Ins);
            EXPECT_EQ(TextOf("tickets"), "2/3");
        }
    }
}

// A season match resumed by the first login of a run has no ranked-battle screen under it; its continue opens
// one above the main menu. A short change and a seat without a season score show what there is.
TEST_F(SeasonScreensTest, AResumedMatchReturnsToAnOpenLobbyAndShowsWhatTheServerTold) {
    JObject desk = SeasonDesk(540);
    desk["state"] = int(GameState::Playing);
    JObject mine = desk["myPlayer"].AsObject().Copy();
    mine.Remove("sScore");
    desk["myPlayer"] = mine;
    server.AnswerLogins(
        {{"token", "T0KEN"}, {"id", MyID}, {"name", "Ann"}, {"curSeason", 2}, {"desk", desk}});
    server.Answer("Desk.Resume", desk);
    Launch("en", false);
    WaitFor("GameBoard");
    Advance(2);
    EXPECT_FALSE(UI::BattleSelectBoard::Group);
    // The season ended during the game: the result's question about the tickets brings its settlement, which
    // the lobby then shows, once.
    server.Answer("Season.Clear", JObject{{"cur", 0},
                                          {"remain", 90},
                                          {"curId", 3},
                                          {"ticket", 3},
                                          {"last", 30},
                                          {"rewards", JArray{JObject{{"id", 1}, {"amount", 4321}}}}});
    Push("Game.OnFinish", {{"result", 4}, {"winner", 1}, {"scoreChange", JArray()}});
    WaitFor("RankMatchOverDialog");
    Advance(2);
    EXPECT_EQ(TextOf("seasonScoreChange"), "0") << "no score on the seat and no change: what there is";
    EXPECT_EQ(TextOf("ticketsLeft"), "3/3");
    EXPECT_EQ(Coins(), 4321);
    server.Answer("Season.Clear", JObject{{"cur", 0}, {"remain", 90}, {"curId", 3}, {"ticket", 3}});
    Click("continueSeason");
    WaitFor("SeasonSettlementDialog");
    Settle();
    EXPECT_TRUE(UI::BattleSelectBoard::Group);
    EXPECT_EQ(TextOf("settlementCoins"), "200");
    Click("collectSettlement");
    WaitFor("NewSeason");
    Click("newSeasonOk");
    Advance(0.5);
    EXPECT_EQ(TextOf("tickets"), "3/3");
    EXPECT_EQ(Coins(), 4321) << "shown, not paid again";
}

// The season's number is drawn in its own digits, and a number beyond them draws none.
TEST_F(SeasonScreensTest, TheSeasonNumberShowsInOneOrTwoDigitsAndOutsideThemInNone) {
    Launch("en", false);
    struct Case {
        int season;
        bool left, right;
    };
    for (const Case& test : {Case{7, true, false},
                             {12, true, true},
                             {0, true, false},
                             {99, true, true},
                             {100, false, false},
                             {-1, false, false}}) {
        UI::Services::Rank->SetSeason(0, test.season);
        UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
        UI::BattleSelectBoard::Show();
        WaitFor("BattleSelectBoard");
        auto* number = Get<UI::BattleSeason>("seasonNumber");
        const auto images = number->findChildren<QQuickItem*>();
        int shown = 0;
        for (QQuickItem* image : images)
            if (image->inherits("Toolkit::Image") && image->isVisible())
                ++shown;
        EXPECT_EQ(shown, int(test.left) + int(test.right)) << test.season;
    }

    // A loss that leaves a tier is told with the way down.
    UI::RankUpOrDownDialog::Show(false, 540);
    WaitFor("RankUpOrDownDialog");
    // Long enough for the tips of the login to have faded.
    Advance(3);
    EXPECT_TRUE(Sees("demotion"));
    EXPECT_FALSE(Sees("promotion"));
    Snapshot("season", "demotion");
    Choose("rankChangeOk");
    Advance(0.5);

    // Season 10 is the last with matches; from 11 on the entry says so and asks nothing.
    UI::Services::Rank->SetSeason(10, 11);
    Advance(1);
    Click("seasonMatch");
    Advance(0.3);
    EXPECT_TRUE(Sees(Text(LString::UI_BATTLESELECTBOARD_ONONLINEGAMECLICK)));
    EXPECT_EQ(server.Count("Season.Clear"), 0);
}

} // namespace
