/*
 * Drives the spectator's board through a scripted server, from a real login to leaving the desk.
 * Watch shows the board for a desk built by Desk and Seat; Push then sends a server message and
 * waits until the app has dealt with it, after which the tests look at the plates, the chat and
 * the chess state. Requests going the other way are counted and read back from the server. The
 * board is reached through WatchBoard::Ins, which turns null once the watch ends, so Top and
 * Bottom may be used only while it is open.
 */
#include "table/screens/WatchBoard.h"
#include "client/core/Client.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "game/model/DeskInfo.h"
#include "journeys/TableJourney.h"
#include "social/model/PlayerModule.h"
#include "support/Items.h"
#include "support/ScriptedServer.h"
#include "table/screens/WatchMsgItem.h"
#include "toolkit/widgets/InputField.h"

namespace {

using namespace Game;
using GameClient::Client;
using Tessel::RPC::RPCResp;
using UI::PlayerInfoItem;
using UI::WatchBoard;

// The spectator's id differs from both seats, so neither player can be taken for the user of the
// app.
constexpr int MyID = 7;
constexpr int RedID = 31;
constexpr int BlackID = 32;
// The first two moves of a short game: one of red's, one of black's.
const std::vector<int> Opening{33956, 17203};

JObject Seat(int id, int side, const QString& name, bool ready = false) {
    return {{"id", id},       {"name", name},   {"avatar", 4},   {"side", side},
            {"ready", ready}, {"online", true}, {"timeUsed", 0}, {"stepUsed", 0}};
}

// The seat called myPlayer holds red, although the one who watches sits at neither side. Without
// black the oppPlayer key is left out altogether, which is how a desk with a free seat looks.
JObject Desk(GameState state, bool withBlack = true, const std::vector<int>& moves = {}) {
    JObject desk{{"id", 51},
                 {"state", int(state)},
                 {"mode", int(OnlineGameMode::Normal10)},
                 {"watcher", 4},
                 {"recordID", 77},
                 {"myPlayer", Seat(RedID, 0, "Cao")},
                 {"moveList", JArray::From(moves)}};
    if (withBlack)
        desk["oppPlayer"] = Seat(BlackID, 1, "Dai");
    return desk;
}

/// The watch board at a desk of a server that the test scripts, after a real login.
class WatchBoardTest : public Testing::TableJourney {
protected:
    void SetUp() override {
        // The answer has to be in place before the app opens, since the app logs in to this server
        // on its way to the main menu.
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", MyID}, {"name", "Ann"}});
        Open({.options = {.server = server.Url()}, .language = "en"});
        WaitForMainMenu();
    }
    // Quitting here and not in the base class matters: members are destroyed after this body, so
    // the server still exists while the app shuts down.
    ~WatchBoardTest() override { Quit(); }

    void Watch(const JObject& desk) {
        WatchBoard::Show(GameInfo::OnlinePvp(OnlineGameMode::Normal10), DeskInfo(desk));
        WaitFor("chatInput");
        Settle();
        WaitForTurn();
    }
    // First the messages under way are let through, then the wait tip has to go, and last a short
    // time passes for the views to follow.
    void Settle() {
        RoundTrip(server);
        WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
        Advance(0.3);
    }
    // Waiting for the turn as well lets a pushed move finish before the caller compares board and
    // position.
    void Push(const QString& action, const JObject& param) {
        server.Push(action, param);
        Settle();
        WaitForTurn();
    }

    static PlayerInfoItem& Top() { return *WatchBoard::Ins->playerInfoItemTop; }
    static PlayerInfoItem& Bottom() { return *WatchBoard::Ins->playerInfoItemBottom; }
    // A free seat is not empty here: its plate carries a placeholder as the name. The empty string
    // stands for a plate without any player info.
    static QString NameOn(const PlayerInfoItem& plate) {
        return plate.PlayerInfo ? plate.PlayerInfo->Name : "";
    }
    /// Whether the plate shows the part of that id.
    static bool Shows(PlayerInfoItem& plate, const QString& part) {
        // Searches just the visible items below the plate, so a part that exists but is hidden
        // does not count.
        for (QQuickItem* item : Testing::VisibleItems(&plate))
            if (Testing::NamesOf(item).contains(part))
                return true;
        return false;
    }

    Testing::ScriptedServer server;
};

TEST_F(WatchBoardTest, AtADeskStillWaitingAndOnceItsGameRunsTheSpectatorMovesNoPiece) {
    Watch(Desk(GameState::Prepare, false));
    EXPECT_TRUE(Sees(Text("WATCH_BOARD_MATCHING")));
    EXPECT_EQ(NameOn(Bottom()), "Cao");
    EXPECT_EQ(NameOn(Top()), Text(LString::PLAYER_INFO_ITEM_SET_DESK_PLAYER));
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_UI_SHOW) + "4"));
    Snapshot("watch", "waiting");

    // The seat itself, as spectators are told of it.
    Push("Desk.OnPlayerJoin", Seat(BlackID, 1, "Dai"));
    EXPECT_EQ(NameOn(Top()), "Dai");
    EXPECT_FALSE(Sees(Text("WATCH_BOARD_MATCHING")));
    Push("Desk.OnStart", JObject{{"recordID", 78}});
    EXPECT_EQ(Chess().State, GameState::Playing);
    // The desk came with record 77; the start message brings the number of the new game's record.
    EXPECT_EQ(WatchBoard::Ins->deskInfo->recordID, 78);
    EXPECT_FALSE(Sees(Text("WATCH_BOARD_WAITING")));

    // Each move is first tried by hand, which must neither show a destination nor send anything,
    // and then arrives from the server, which does move the piece. One move of each side is tried,
    // so the spectator is shown to control neither.
    for (const int mv : Opening) {
        ClickSquare(QiyoUtil::SRC(mv));
        Advance(0.2);
        EXPECT_FALSE(Sees("dot" + QString::number(QiyoUtil::DST(mv)))) << "no destinations for a spectator";
        ClickSquare(QiyoUtil::DST(mv));
        Advance(0.5);
        // The count runs over the whole test, so it also covers the presses of the round before.
        EXPECT_EQ(server.Count("Game.AddMove"), 0);
        Push("Game.OnAddMove", JObject{{"mv", mv}, {"timeUsed", 2}});
        EXPECT_TRUE(BoardMatchesPosition());
    }
    EXPECT_EQ(Chess().TotalMoves(), 2);
    Snapshot("watch", "playing");
}

TEST_F(WatchBoardTest, ARunningGameIsSetUpFromTheDesksMovesWithBothClocks) {
    JObject desk = Desk(GameState::Playing, true, Opening);
    // Different times for the two seats, so that clocks given to the wrong side would be noticed.
    desk["myPlayer"].AsObject()["timeUsed"] = 30;
    desk["oppPlayer"].AsObject()["timeUsed"] = 45;
    Watch(desk);
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_TRUE(BoardMatchesPosition());
    EXPECT_EQ(Chess().Players[0]->Timer.TotalTimeUsed, 30);
    EXPECT_EQ(Chess().Players[1]->Timer.TotalTimeUsed, 45);
    EXPECT_FALSE(Sees(Text("WATCH_BOARD_WAITING")));
}

TEST_F(WatchBoardTest, EachPushActsOnThePlateOfItsSideAndBothSpellingsAreTaken) {
    Watch(Desk(GameState::Prepare));
    struct Case {
        const char* action;
        JObject param;
        std::function<bool()> holds;
    };
    // The cases build on one another and their order matters. Black's ready flag is set before it
    // is cleared, red goes offline before it returns, and only then can the stray side 2 show that
    // red stays online. Black leaves near the end, after the stray side 5 has left the name alone.
    const Case cases[] = {
        {"Desk.OnPlayerChangeReady", {{"side", 1}, {"ready", true}}, [] { return Top().Ready(); }},
        {"Desk.OnPlayerChangeReadey", {{"side", 0}, {"ready", true}}, [] { return Bottom().Ready(); }},
        {"Desk.OnPlayerChangeReady", {{"side", 1}, {"ready", false}}, [] { return !Top().Ready(); }},
        {"Desk.OnPlayerDisconnect", {{"side", 1}}, [] { return Shows(Top(), "offline"); }},
        {"Desk.OnPlayerDisConnect", {{"side", 0}}, [] { return Shows(Bottom(), "offline"); }},
        {"Desk.OnPlayerConnect", {{"side", 0}}, [] { return !Shows(Bottom(), "offline"); }},
        // A side that is neither changes nothing.
        {"Desk.OnPlayerDisconnect", {{"side", 2}}, [] { return !Shows(Bottom(), "offline"); }},
        {"Desk.OnPlayerLeave", {{"side", 5}}, [] { return NameOn(Top()) == "Dai"; }},
        {"Desk.OnPlayerLeave",
         {{"side", 1}},
         [this] {
             // The seat goes back to its placeholder while the other plate keeps its player.
             return NameOn(Top()) == Text(LString::PLAYER_INFO_ITEM_SET_DESK_PLAYER) &&
                    NameOn(Bottom()) == "Cao";
         }},
        {"Desk.OnWatchMsg", {{"id", 4}, {"uid", RedID}}, [] { return Shows(Bottom(), "bubble"); }},
        {"Desk.OnWatcherChange",
         {{"count", 9}},
         [this] { return Sees(Text(LString::GAME_BOARD_ON_UI_SHOW) + "9"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.action + test.param.ToString().toStdString());
        Push(test.action, test.param);
        EXPECT_TRUE(test.holds());
    }
}

// The countdown belongs to the player who keeps a ready opponent waiting. Red ready and black not
// puts it on the top plate, the reverse on the bottom one, and with neither ready there is none.
TEST_F(WatchBoardTest, ADeskStartedOverCountsDownForWhoeverIsNotReadyWhileTheOtherIs) {
    Watch(Desk(GameState::Playing, true, Opening));
    struct Case {
        bool redReady;
        bool blackReady;
    };
    for (const auto& [redReady, blackReady] : {Case{true, false}, {false, true}, {false, false}}) {
        SCOPED_TRACE(QString("red %1, black %2").arg(redReady).arg(blackReady).toStdString());
        // Black is listed first although red sits at side 0, so the seats have to be told apart by
        // their side and not by their place in the list. The first reset meets a running game, the
        // later ones a desk already preparing.
        Push("Desk.Reset", JObject{{"players", JArray{Seat(BlackID, 1, "Dai", blackReady),
                                                      Seat(RedID, 0, "Cao", redReady)}}});
        EXPECT_TRUE(Chess().PieceMap.empty()) << "nothing is left of the game before";
        EXPECT_EQ(Chess().State, GameState::Prepare);
        EXPECT_EQ(Top().Ready(), blackReady);
        EXPECT_EQ(Bottom().Ready(), redReady);
        EXPECT_EQ(Shows(Top(), "readyTimer"), redReady && !blackReady);
        EXPECT_EQ(Shows(Bottom(), "readyTimer"), blackReady && !redReady);
    }
}

TEST_F(WatchBoardTest, TheChatSendsAHundredCharactersAtMostAndShowsNamesAndLinesAsPlainText) {
    server.Answer("Desk.SendWatchChat");
    JObject desk = Desk(GameState::Playing, true, Opening);
    desk["oppPlayer"].AsObject()["name"] = "<i>Dai</i>";
    Watch(desk);
    EXPECT_TRUE(Sees("<i>Dai</i>"));

    const QString longest(100, QChar('a'));
    // Lengths 0, 101 and 100 in turn. Only the last may reach the server, so a count of 1 and the
    // text last sent together prove both limits.
    for (const QString& text : {QString(), longest + "b", longest}) {
        Click("chatInput");
        Type(text);
        Click("send");
        Settle();
    }
    EXPECT_EQ(server.Count("Desk.SendWatchChat"), 1);
    EXPECT_EQ(server.LastSent("Desk.SendWatchChat").ToString(), JObject({{"msg", longest}}).ToString());
    EXPECT_TRUE(Sees(Text(LString::WATCH_CHAT_PANEL_ON_SEND_CLICK_1)));
    EXPECT_EQ(Get<Toolkit::InputField>("chatInput")->Text(), "") << "a message sent leaves the field";

    // Read as rich text this would lose its tags and ask for an image; shown as plain text it
    // stays as written, which is also how it is looked up below.
    const QString markup = "<b>bold</b> <img src=\"http://127.0.0.1:9/x.png\">";
    Push("Desk.OnWatchChatMsg",
         JObject{{"user", JObject{{"id", MyID}, {"name", "Ann"}, {"avatar", 3}}}, {"msg", markup}});
    Push("Desk.OnWatchChatMsg",
         JObject{{"user", JObject{{"id", 99}, {"name", "<u>Eve</u>"}, {"avatar", 5}}}, {"msg", "Nice move"}});
    Advance(0.5);
    for (const QString& shown : {markup, QString("<u>Eve</u>")}) {
        QQuickItem* text = Get(shown);
        EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText) << shown.toStdString();
    }
    // Climbs from the text to the chat line that holds it, because the mark for an own message
    // sits on the line.
    const auto lineOf = [](const QString& shown) {
        QQuickItem* item = Get(shown);
        while (item && !qobject_cast<UI::WatchMsgItem*>(item))
            item = item->parentItem();
        return item;
    };
    // The first message carries the spectator's own id and the second a stranger's, which decides
    // whose line it is.
    EXPECT_TRUE(lineOf(markup)->property("mine").toBool()) << "the own line";
    EXPECT_FALSE(lineOf("Nice move")->property("mine").toBool());

    Push("Game.OnFinish",
         JObject{{"result", int(GameResult::Mate)}, {"winner", 0}, {"scoreChange", JArray{0, 0}}});
    // The line is nested: the side's name fills the placeholder of the inner text, and that result
    // fills the one of the outer text.
    EXPECT_TRUE(Sees(Text(LString::WATCH_CHAT_PANEL_ON_GAME_OVER_2)
                         .replace("{0}", Text(LString::WATCH_CHAT_PANEL_ON_GAME_OVER)
                                             .replace("{0}", Text(LString::GAME_OVER_ITEM_GET_SIDE_NAME)))));
    Snapshot("watch", "chat");
}

TEST_F(WatchBoardTest, LeavingAsksFirstAndEndsTheWatchWhateverTheServerSays) {
    server.Answer("Record.Collect");
    Watch(Desk(GameState::Playing, true, Opening));
    Click("collect");
    Settle();
    // What is collected is the record, 77, and not the desk, whose id is 51.
    EXPECT_EQ(server.LastSent("Record.Collect").ToString(), JObject({{"id", 77}}).ToString());
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_COLLECT_CLICK)));
    Advance(3);

    Press(Qt::Key_Back);
    WaitFor("confirm");
    EXPECT_TRUE(Sees(Text(LString::Confirm_Leave_Watch)));
    Click("cancel");
    Settle();
    // Cancelling sends nothing and the board stays open, so the request counted further down comes
    // from the confirmed attempt alone.
    EXPECT_EQ(server.Count("Desk.LeaveWatch"), 0);
    EXPECT_TRUE(WatchBoard::Ins);

    server.Refuse("Desk.LeaveWatch", "Not watching");
    // The refusal is logged as an error, so it is announced before the request goes out.
    AllowLoggedError("Not watching");
    Press(Qt::Key_Back);
    WaitFor("confirm");
    Click("confirm");
    Settle();
    EXPECT_EQ(server.Count("Desk.LeaveWatch"), 1);
    // The board closes although the server refused, so a spectator cannot be held at a desk by a
    // failing request.
    WaitUntil([] { return WatchBoard::Ins == nullptr; });
    // The handlers have to go with the board, or a later push would be handed to one that no
    // longer exists.
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Game.OnAddMove"));
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Desk.OnWatchChatMsg"));
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Desk.OnStart"));
}

} // namespace

namespace {

// The watched game may have ended while the line was down, so a login takes the spectator back.
TEST_F(WatchBoardTest, ALoginWhileWatchingGoesBackToTheMainMenu) {
    Watch(Desk(GameState::Playing, true, Opening));
    // Nothing is pressed after this. The app logs in again by itself, and the answer scripted in
    // SetUp serves that login too.
    server.Drop();
    WaitUntil([] { return WatchBoard::Ins == nullptr; });
    WaitUntil([] { return UI::MainBoard::InMainBoard; });
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Game.OnAddMove"));
}

} // namespace
