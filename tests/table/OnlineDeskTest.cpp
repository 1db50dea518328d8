/*
 * Drives the client as a player would, over a real socket, against a server whose answers the test
 * scripts, and checks the frames sent, the board and the screen. OnlineDeskTest owns the server
 * and opens the client; its two subclasses add games that the server ends and desks inside a
 * stall. An answer is scripted before the action that asks for it, Settle lets the client take in
 * what was sent, and WaitForTurn lets the board come to rest before it is read. Later tests run
 * Feed tables through FeedEachBroken, which sends good and damaged forms.
 */
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/DataModule.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "endgame/model/EndGameModule.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "game/model/DeskInfo.h"
#include "journeys/TableJourney.h"
#include "online/model/StallModule.h"
#include "online/screens/ChooseFieldDialog.h"
#include "online/screens/OnlineSelectBoard.h"
#include "platform/bridge/NativeModule.h"
#include "rewards/model/ActivityModule.h"
#include "rewards/model/BrakoModule.h"
#include "rewards/model/LuckyTurnModule.h"
#include "rewards/model/OnlineGiftModule.h"
#include "rewards/model/TimeBoxModule.h"
#include "rewards/screens/GiftDialog.h"
#include "rewards/screens/TimeBox.h"
#include "season/screens/GetTicket.h"
#include "season/screens/RankMatchDialog.h"
#include "season/screens/SeasonRankDialog.h"
#include "season/screens/SeasonRecord.h"
#include "shop/model/FirstPayModule.h"
#include "shop/model/FlashSalesModule.h"
#include "shop/model/IAPModule.h"
#include "shop/model/ShopModule.h"
#include "shop/model/VipModule.h"
#include "shop/screens/ShopBoard.h"
#include "social/model/BagModule.h"
#include "social/model/FriendModule.h"
#include "social/model/PlayerModule.h"
#include "social/screens/ChatListBoard.h"
#include "social/screens/FollowBoard.h"
#include "social/screens/FriendBoard.h"
#include "social/screens/FriendChatBoard.h"
#include "social/screens/UserInfoDialog.h"
#include "stall/screens/StallMainBoard.h"
#include "stall/screens/StallTipsDialog.h"
#include "support/ScriptedServer.h"
#include "table/model/CoinFields.h"
#include "table/screens/BookBoard.h"
#include "table/screens/GameBoard.h"
#include "table/screens/GameOverPlayerItem.h"
#include "table/screens/HistoryDialog.h"
#include "table/screens/PostInfoItem.h"
#include "table/screens/RequestPraiseDialog.h"
#include "table/screens/WatchBoard.h"
#include "toolkit/Stage.h"
#include "toolkit/Time.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"

namespace {

using namespace Game;
using GameClient::Client;
using GameClient::ItemType;
using Tessel::RPC::RPCResp;
using UI::GameBoard;

// The scripted login reply carries this id, so a seat or a chat message with it belongs to the
// player under test. Seat names this id Ann and any other id Bo.
constexpr int MyID = 7;
constexpr int OppID = 8;
// Red plays the shortest line to mate that black helps along: red's 3rd move mates.
const std::vector<int> MateLine{33956, 17203, 34180, 18232, 13701};

// Serves both as a seat inside a desk and as the data for a PlayerInfo. Both clocks start at zero,
// so a time that a test reads later has come from a reply or a push.
JObject Seat(int id, int side, bool ready = false) {
    return {{"id", id},       {"name", id == MyID ? "Ann" : "Bo"},
            {"avatar", 1},    {"side", side},
            {"ready", ready}, {"online", true},
            {"timeUsed", 0},  {"stepUsed", 0}};
}

/// A row of the lobby's list of live desks.
JObject LiveDesk() {
    return {{"id", 11},   {"mode", 3},      {"watcher", 1},
            {"steps", 4}, {"playTime", 70}, {"players", JArray{Seat(MyID, 0), Seat(OppID, 1)}}};
}

// This player sits on side 0. Both seats count as ready when the state is Playing and as unready
// in Prepare and End. The moves are those already played, so their number decides whose turn it
// is: none or two leave side 0 to move, one leaves side 1.
JObject Desk(GameState state, const std::vector<int>& moves = {}, bool withOpponent = true) {
    JObject desk{{"id", 11},
                 {"state", int(state)},
                 {"mode", int(OnlineGameMode::Normal10)},
                 {"watcher", 2},
                 {"myPlayer", Seat(MyID, 0, state == GameState::Playing)},
                 {"moveList", JArray::From(moves)}};
    // Without an opponent the member is left out altogether rather than set to null, which is how
    // a desk still waiting for someone is told.
    if (withOpponent)
        desk["oppPlayer"] = Seat(OppID, 1, state == GameState::Playing);
    return desk;
}

/// A replay of the mating line, as a record opens.
std::shared_ptr<GameInfo> MateReplay() {
    // Reads the signed-in player from the running client, so it may be called only between the
    // login and Quit. The record starts from its first position, and a table opened with it stands
    // at 0 moves until it is stepped forward.
    auto record = std::make_shared<QiyoRecord>("", MateLine, GameResult::Mate, 0);
    record->RecordID = 3;
    return GameInfo::ViewRecord(record, Client::Ins->Player->Me, GameClient::PlayerInfo(Seat(OppID, 1)),
                                false);
}

JObject RecordRow() {
    // The second player is null even in the good row, so the record lists have to cope with a
    // missing player before FeedEachBroken damages anything.
    return {{"id", 3},
            {"result", 1},
            {"winner", 0},
            {"viewCount", 2},
            {"finishTime", 100},
            {"postTime", 200},
            {"players", JArray{Seat(MyID, 0), nullptr}},
            {"fen", ""},
            {"moveList", JArray::From(MateLine)}};
}

/// The table at a desk of a server that the test scripts, after a real login over a real socket.
class OnlineDeskTest : public Testing::TableJourney {
protected:
    // The logins are answered before Open, because the client connects and signs in while it
    // opens. WaitForMainMenu then gives every test the same start: signed in, at no desk, with no
    // table open.
    void SetUp() override {
        AnswerLogins();
        // The coins that a desk's entry takes are kept by the server.
        server.Echo("Item.SetAmount");
        // Readying and leaving are answered for all tests, since many of them do one or the other
        // on the way to what they check. A test that needs a refusal scripts it over this answer.
        server.Answer("Desk.ChangeReady");
        server.Answer("Desk.Leave");
        Open({.options = {.server = server.Url()}, .language = "en"});
        WaitForMainMenu();
        // Each end of a game that fires this event adds one list. An empty scoreChanges therefore
        // shows that no end was fired, and a size of 1 that it was fired once and not again by the
        // board.
        Qiyo::EvtGameEnd.Register({this, [this](const QList<int>& scores) { scoreChanges.append(scores); }});
    }
    // The client has to go in the body of the destructor. The members are destroyed after it, and
    // until then the client may still talk to the server and fire the event whose handler writes
    // to scoreChanges.
    ~OnlineDeskTest() override { Quit(); }

    /// Logins find that desk, as the server tells of a desk where the player sits.
    void AnswerLogins(const std::optional<JObject>& desk = std::nullopt) {
        // A login without a desk has no desk member at all. The answer stands for the logins that
        // follow, first ones and reconnects alike, until another call replaces it.
        JObject reply{{"token", "T0KEN"}, {"id", MyID}, {"name", "Ann"}};
        if (desk)
            reply["desk"] = *desk;
        server.AnswerLogins(reply);
    }
    /// Cuts the line and waits until the client has logged in again and is still.
    void Reconnect() {
        // The count is taken before the line is cut, so that a reconnect made earlier in the test
        // cannot end the wait. The request alone is not enough either: the client must also have
        // taken in the reply, which IsLogin tells.
        const int logins = server.Count("User.Reconnect");
        server.Drop();
        WaitUntil([&] { return server.Count("User.Reconnect") > logins && Client::Ins->Network->IsLogin(); });
        Settle();
    }

    /// Opens the table at that desk, or sets the open one up again with it.
    void Sit(const JObject& desk) {
        // The game info is made for Normal10 whatever mode the desk object names. A test that
        // needs the two to agree builds the info itself, as EndAt does.
        std::shared_ptr<GameInfo> info = GameInfo::OnlinePvp(OnlineGameMode::Normal10);
        if (GameBoard::Group) {
            // An open table is used again instead of being closed: what lies above it goes, the
            // static game info is replaced, and the table is set up with the new desk. This is
            // what lets FeedEachBroken start hundreds of cases on a fresh position without
            // reopening the screen.
            UI::ModMenu::Ins->BackTo(GameBoard::Group);
            Qiyo::GameInfo = info;
            GameBoard::Ins->RefreshDialog(info, DeskInfo(desk), std::nullopt);
        } else {
            GameBoard::Show(info, DeskInfo(desk), std::nullopt);
        }
        // Opening takes three steps: the screen has to appear, the requests it makes have to be
        // answered, and the clock has to run past its opening before a test clicks on it.
        WaitFor("GameBoard");
        Settle();
        Advance(0.8);
    }

    /// Returns once the client has taken in all that the server sent before, and answered it.
    void Settle() { RoundTrip(server); }

    // Settles at once, so two calls in a row reach the client one after the other with the first
    // already handled. A test that wants the second to arrive during the motion of the first calls
    // server.Push directly and settles afterwards.
    void Push(const QString& action, const JToken& param = JObject()) {
        server.Push(action, param);
        Settle();
    }

    /// The answer to a call of the server's own, by its number.
    std::optional<JObject> Call(const QString& action, const JObject& param) {
        // The counter starts at 100 and is raised before use, so the first call has number 101.
        // FeedEachBroken draws from the same counter, which keeps numbers from being used twice
        // within a test.
        const int id = ++callID;
        server.Send(JObject{{"T", "Req"}, {"ID", id}, {"A", action}, {"P", param}});
        Settle();
        // The server keeps the answers to earlier calls too, so the frame is picked by its number
        // and not by its place. Nothing is returned if the client has not answered by the time it
        // has settled.
        for (const JObject& frame : server.Frames("Resp"))
            if (frame["ID"].OptInt() == id)
                return frame;
        return std::nullopt;
    }

    /// The opponent's move, as the server tells it, and the board still again.
    void OpponentMoves(int mv, int timeUsed = 3) {
        // timeUsed is the side's total so far and not the time of this one move: after totals of 4
        // and then 6 the clock reads 6, not 10.
        Push("Game.OnAddMove", JObject{{"mv", mv}, {"timeUsed", timeUsed}});
        WaitForTurn();
    }

    // The server outlives the client within a test. After Quit and Open the new client connects to
    // the same one, whose scripted answers and counts carry on, so a count after a restart covers
    // both clients.
    Testing::ScriptedServer server;
    QList<QList<int>> scoreChanges;
    int callID = 100;

    /// Feeds each push and reply as it should be and broken in every way, each on a screen of its own;
    /// returns how many cases there were.
    int FeedEachBroken(const std::vector<struct Feed>& feeds);
    int FeedMallBroken(size_t first, size_t count);
};

// Plays the mate through: the moves at even places are this player's clicks, and those at odd
// places come as pushes. The last move mates on the board, but the game stays open until the
// server's finish.
TEST_F(OnlineDeskTest, AGameByMovesAndPushesEndsInMateWithTheScoresOfTheServer) {
    Sit(Desk(GameState::Playing));
    Snapshot("online", "playing");
    // The number shown is the desk's count of watchers, which Desk sets to 2.
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_UI_SHOW) + "2"));
    // The same total answers each of red's three moves. The clock reads 4 after every one of them,
    // which shows that the reply replaces the time used instead of adding to it.
    server.Answer("Game.AddMove", JObject{{"timeUsed", 4}});

    for (size_t i = 0; i < MateLine.size(); ++i) {
        if (i % 2 == 0) {
            PlayMove(MateLine[i]);
            EXPECT_EQ(server.LastSent("Game.AddMove")["mv"].OptInt(), MateLine[i]);
            // The server's total counts the move, and the motion adds nothing to it.
            EXPECT_EQ(Chess().Players[0]->Timer.TotalTimeUsed, 4);
        } else {
            OpponentMoves(MateLine[i], 3 + int(i));
            EXPECT_EQ(Chess().Players[1]->Timer.TotalTimeUsed, 3 + int(i));
        }
        EXPECT_EQ(Chess().TotalMoves(), int(i) + 1);
        EXPECT_TRUE(BoardMatchesPosition());
    }
    // The line has five moves and red plays the 1st, 3rd and 5th, so three requests went out.
    // Black's moves must not be sent back to the server that told them.
    EXPECT_EQ(server.Count("Game.AddMove"), 3);
    // The whole text is compared, so a member more or less would fail as well. The client names
    // the mate itself in the request of the mating move.
    EXPECT_EQ(server.LastSent("Game.AddMove").ToString(),
              JObject({{"mv", MateLine.back()}, {"result", int(GameResult::Mate)}, {"v", 2}}).ToString());
    EXPECT_TRUE(scoreChanges.isEmpty()) << "the server, not the board, ends a desk's game";

    // The score changes come with red's first and black's second, the order in which the event
    // hands them on.
    Push("Game.OnFinish",
         JObject{{"result", int(GameResult::Mate)}, {"winner", 0}, {"scoreChange", JArray{12, -12}}});
    EXPECT_EQ(Chess().State, GameState::End);
    EXPECT_EQ(Chess().WinSide, 0);
    ASSERT_EQ(scoreChanges.size(), 1);
    EXPECT_EQ(scoreChanges[0], (QList<int>{12, -12}));
    Snapshot("online", "mate");
}

// A refused move makes the client ask for the desk by itself, and the position the server then
// gives replaces the board, the refused move included.
TEST_F(OnlineDeskTest, ARefusedMoveGivesWayToTheServersPositionBehindAFade) {
    Sit(Desk(GameState::Playing));
    server.Refuse("Game.AddMove", "Not your turn");
    // Scripted before the move is made, because the client sends this request without being told
    // to as soon as the refusal arrives.
    server.Answer("Desk.Resume", Desk(GameState::Playing, {MateLine[0], MateLine[1]}));
    AllowLoggedError("Not your turn");

    PlayMove(QiyoUtil::MOVE(170, 167));
    WaitUntil([this] { return server.Count("Desk.Resume") == 1; });
    WaitForTurn();
    // Both the count and the last move are those of the resumed desk. Had the refused move stayed
    // on the board, it would show in one or the other.
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_EQ(Chess().Pos.mvList.back(), MateLine[1]);
    EXPECT_TRUE(BoardMatchesPosition());
    EXPECT_EQ(Chess().NowSide(), 0) << "red moves again";
    EXPECT_FALSE(Chess().Busy);
}

TEST_F(OnlineDeskTest, WhatTheServerSaysDuringAMotionOrAFadeIsKeptInOrder) {
    Sit(Desk(GameState::Playing));
    // Clicks the two squares and hands back the newest move request without waiting for the board
    // to come to rest, which PlayMove would do. The test can then choose what reaches the client
    // while the piece is still moving.
    const auto sendMove = [this](int mv) {
        ClickSquare(QiyoUtil::SRC(mv));
        Advance(0.1);
        ClickSquare(QiyoUtil::DST(mv));
        WaitUntil([&] { return server.Count("Game.AddMove") > 0; });
        return server.Frames("Game.AddMove").back();
    };

    // A push that comes behind the desk the server resumed, before the screen is dark, follows that desk.
    server.Refuse("Game.AddMove", "Not your turn");
    AllowLoggedError("Not your turn");
    // With the request left open, the test sends the answer itself and the push right behind it.
    // An automatic answer would leave no say in how close the two arrive.
    server.Ignore("Desk.Resume");
    sendMove(MateLine[0]);
    WaitUntil([this] { return server.Count("Desk.Resume") == 1; });
    server.Reply(server.Frames("Desk.Resume")[0], Desk(GameState::Playing, {MateLine[0]}));
    // The resumed desk holds one move and this push adds the second. If the push were applied to
    // the old board, or lost in the fade, the count below would not be 2.
    server.Push("Game.OnAddMove", JObject{{"mv", MateLine[1]}, {"timeUsed", 2}});
    Settle();
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_TRUE(BoardMatchesPosition());

    // The end of the game that comes while the own move is still in motion is not undone by that motion.
    server.Ignore("Game.AddMove");
    // The answer and the end of the game follow this move back to back, before its motion is over.
    // The check that the board is busy after Settle proves the order: the client knows of the end
    // while the piece still moves.
    const JObject request = sendMove(MateLine[2]);
    server.Reply(request, JObject{{"timeUsed", 6}});
    server.Push("Game.OnFinish",
                JObject{{"result", int(GameResult::GiveUp)}, {"winner", 0}, {"scoreChange", JArray{3, -3}}});
    Settle();
    EXPECT_TRUE(Chess().Busy) << "the move is still in motion";
    WaitForTurn();
    EXPECT_EQ(Chess().State, GameState::End);
    // The result must be the one the server gave. The end of the motion sets the board going
    // again, and it must not turn the state back to Playing.
    EXPECT_EQ(Chess().Result, GameResult::GiveUp);
    EXPECT_EQ(Chess().WinSide, 0);
    EXPECT_TRUE(BoardMatchesPosition());
    // And the result shows the server's end of it.
    WaitFor("OnlineGameOverDialog");
    Advance(1);
    EXPECT_TRUE(Sees("win"));
    EXPECT_TRUE(Sees(Text(LString::GAME_OVER_ITEM_ON_ENABLE_4)
                         .replace("{0}", Text(LString::GAME_OVER_ITEM_GET_SIDE_NAME_1))));
}

TEST_F(OnlineDeskTest, AnOfferToTakeBackIsAnsweredAndOnlyTheServersUndoTakesMovesBack) {
    Sit(Desk(GameState::Playing, {MateLine[0]}));
    // Both answers are given in turn on the same desk. Neither one may touch the position, so the
    // single move is still there for the second round and for the steps after the loop.
    for (const bool agree : {true, false}) {
        Push("Game.OnRequestUndo");
        WaitFor("confirm");
        EXPECT_TRUE(Sees(Text(LString::QIYO_ON_REQUEST_UNDO)));
        Snapshot("online", "undo-offer");
        Click(agree ? "confirm" : "cancel");
        Settle();
        EXPECT_EQ(server.LastSent("Game.ConfirmUndo").ToString(), JObject({{"agree", agree}}).ToString());
        EXPECT_EQ(Chess().TotalMoves(), 1) << "nothing changes before the server says so";
    }
    Push("Game.OnRejectUndo");
    EXPECT_TRUE(Sees(Text(LString::QIYO_ON_REJECT_UNDO)));

    // A take-back told during the motion of the move before it is kept until the board is still.
    server.Push("Game.OnAddMove", JObject{{"mv", MateLine[1]}, {"timeUsed", 2}});
    // Black made the last of the two moves, so taking back for side 1 removes just that one: 2
    // moves become 1.
    server.Push("Game.OnUndo", JObject{{"side", 1}});
    Settle();
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 1);
    EXPECT_TRUE(BoardMatchesPosition());

    // Now red's move is the last and black is to move. Taking back for side 0 removes it, which
    // leaves the board at its start.
    Push("Game.OnUndo", JObject{{"side", 0}});
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 0) << "red takes back its move while black is to move";
    EXPECT_TRUE(BoardMatchesPosition());
}

// Three pushes arrive while the board is busy with the first of them. They have to run one after
// another, since each is valid only in the position that the one before it leaves.
TEST_F(OnlineDeskTest, WhatTheServerSaysWhileTwoMovesAreTakenBackWaitsAndRunsInOrder) {
    Sit(Desk(GameState::Playing, {MateLine[0], MateLine[1], MateLine[2]}));
    // Black, to move, takes back red's move and its own, and plays again at once; then the game ends.
    server.Push("Game.OnUndo", JObject{{"side", 1}});
    server.Push("Game.OnAddMove", JObject{{"mv", MateLine[1]}, {"timeUsed", 5}});
    server.Push("Game.OnFinish",
                JObject{{"result", int(GameResult::GiveUp)}, {"winner", 1}, {"scoreChange", JArray{-4, 4}}});
    Settle();
    WaitForTurn();
    // Three moves stand and the last is red's, so black's take-back removes two and leaves 1. The
    // pushed move makes it 2 again, with black's move last. Any other order would end with another
    // count or another last move.
    EXPECT_EQ(Chess().Pos.mvList.back(), MateLine[1]);
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_TRUE(BoardMatchesPosition());
    EXPECT_EQ(Chess().Players[1]->Timer.TotalTimeUsed, 5);
    EXPECT_EQ(Chess().State, GameState::End);
    // The end was the last in the queue, and it must be fired once, with red's change first.
    EXPECT_EQ(scoreChanges, (QList<QList<int>>{{-4, 4}}));
}

TEST_F(OnlineDeskTest, AskingToTakeBackFromTheMenuIsConfirmedFirstAndLeftToTheOpponent) {
    Sit(Desk(GameState::Playing, {MateLine[0]}));
    server.Answer("Game.RequestUndo");
    Click("menu");
    Advance(0.1);
    Click("undoAtDesk");
    WaitFor("confirm");
    EXPECT_TRUE(Sees(Text(LString::MakeSure_undoGame)));
    Click("cancel");
    Settle();
    // The count is read after Settle, so a request sent in spite of the cancel would have arrived
    // by now.
    EXPECT_EQ(server.Count("Game.RequestUndo"), 0);

    Click("menu");
    Advance(0.1);
    Click("undoAtDesk");
    WaitFor("confirm");
    Click("confirm");
    Settle();
    EXPECT_EQ(server.Count("Game.RequestUndo"), 1);
    EXPECT_TRUE(Sees(Text(LString::UNDO_BTN_ON_CLICK)));
    // The server has answered the request but has pushed no undo, and so the move stays.
    EXPECT_EQ(Chess().TotalMoves(), 1) << "the take-back is the server's to tell";
}

TEST_F(OnlineDeskTest, ADeskTurnedIntoAReplayHearsNoMoreOfTheDeskAndLeavesWithoutAsking) {
    Sit(Desk(GameState::Playing, {MateLine[0]}));
    // A result dialog above the table closes with the switch.
    UI::ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/IntroDialog"});
    Advance(0.3);
    // The same table changes from a live desk to a replay. It has to drop the desk, its menu and
    // chat, and the handlers of the desk's pushes, and show the replay's own buttons.
    GameBoard::Ins->ViewRecord(MateReplay());
    WaitForTurn();
    EXPECT_EQ(GameBoard::Ins->gameInfo->Mode, GameMode::ViewRecord);
    EXPECT_FALSE(GameBoard::Ins->deskInfo);
    EXPECT_EQ(Chess().TotalMoves(), 0);
    EXPECT_TRUE(Sees("stepNext"));
    EXPECT_TRUE(Sees("collect"));
    EXPECT_FALSE(Sees("menu"));
    EXPECT_FALSE(Sees("chat"));
    // An empty handler in the router is the direct sign that the desk was let go. The push after
    // it shows the effect: the replay stays at 0 moves.
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Game.OnAddMove"));
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Desk.OnStart"));
    Push("Game.OnAddMove", JObject{{"mv", MateLine[1]}, {"timeUsed", 3}});
    EXPECT_EQ(Chess().TotalMoves(), 0);
    Snapshot("online", "desk-turned-replay");

    Click("stepNext");
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 1);
    // The leaves are counted just before the back button, so the check is about closing the replay
    // alone and does not depend on whether the switch itself has left the desk.
    const int leaves = server.Count("Desk.Leave");
    Click("back");
    WaitUntil([] { return GameBoard::Ins == nullptr; });
    EXPECT_EQ(server.Count("Desk.Leave"), leaves);
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Game.OnAddMove"));
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Desk.OnStart"));
}

// Shows both directions of a draw: an offer made from the menu, after a question, and an offer of
// the other side that is accepted.
TEST_F(OnlineDeskTest, ADrawIsOfferedFromTheMenuAndAnOfferedOneIsAccepted) {
    Sit(Desk(GameState::Playing, {MateLine[0]}));
    server.Answer("Game.RequestDraw");
    Click("menu");
    Advance(0.1);
    Snapshot("online", "menu");
    Click("draw");
    WaitFor("confirm");
    EXPECT_TRUE(Sees(Text(LString::MakeSure_DrawGame)));
    Click("confirm");
    Settle();
    EXPECT_EQ(server.Count("Game.RequestDraw"), 1);
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_DRAW_CLICK)));
    Advance(3);

    Push("Game.OnRequestDraw");
    WaitFor("confirm");
    Click("confirm");
    Settle();
    EXPECT_EQ(server.LastSent("Game.ConfirmDraw").ToString(), JObject({{"agree", true}}).ToString());
    // Agreeing does not end the game. The client sends its answer and goes on playing until the
    // finish is pushed.
    EXPECT_EQ(Chess().State, GameState::Playing);

    // A draw is sent without a winner member, which is read as -1. Reading it as 0 would give the
    // game to red.
    Push("Game.OnFinish", JObject{{"result", int(GameResult::Draw)}, {"scoreChange", JArray{0, 0}}});
    EXPECT_EQ(Chess().State, GameState::End);
    EXPECT_EQ(Chess().WinSide, -1) << "no winner given is none";
    EXPECT_EQ(scoreChanges.size(), 1);
}

TEST_F(OnlineDeskTest, AMoveWhoseLineIsCutGoesOnFromTheServersPositionWithNothingLostOrTwice) {
    Sit(Desk(GameState::Playing));
    // The request is counted but gets no answer, which leaves the board busy when the line is cut.
    server.Ignore("Game.AddMove");
    AllowLoggedError(Tessel::RPC::WsClient::ERR_OFFLINE);
    ClickSquare(QiyoUtil::SRC(MateLine[0]));
    Advance(0.1);
    ClickSquare(QiyoUtil::DST(MateLine[0]));
    WaitUntil([this] { return server.Count("Game.AddMove") == 1; });
    EXPECT_TRUE(Chess().Busy) << "the board waits for the server";

    // The server took the move and black answered, while this client was away.
    server.Answer("Desk.Resume", Desk(GameState::Playing, {MateLine[0], MateLine[1]}));
    // The desk is given in two places. The login tells the client that it still has a desk, and on
    // that the open table asks Desk.Resume for the position it goes on from.
    AnswerLogins(Desk(GameState::Playing, {MateLine[0], MateLine[1]}));
    server.Drop();
    WaitUntil([this] { return server.Count("Desk.Resume") == 1; });
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_TRUE(BoardMatchesPosition());
    EXPECT_FALSE(Chess().Busy);

    server.Answer("Game.AddMove", JObject{{"timeUsed", 9}});
    PlayMove(MateLine[2]);
    EXPECT_EQ(Chess().TotalMoves(), 3);
    // One request was lost with the line and the other is the move just played. A third would mean
    // that the lost move was sent again after the reconnect, although the resumed desk already
    // holds it.
    EXPECT_EQ(server.Count("Game.AddMove"), 2);
}

// Goes through four logins on one server: a desk with no table open, a desk with the table open, a
// desk whose game has ended, and no desk at all. The counts run on from one to the next.
TEST_F(OnlineDeskTest, ALoginGoesOnWithTheDeskItFindsOrLeavesIt) {
    AllowLoggedError(Tessel::RPC::WsClient::ERR_OFFLINE);
    // A seat that no table shows is given up.
    AnswerLogins(Desk(GameState::Prepare));
    // No table is open here, so the client has nothing to set the desk up in. It leaves the seat
    // and does not ask for the position.
    Reconnect();
    EXPECT_EQ(server.Count("Desk.Leave"), 1);
    EXPECT_EQ(server.Count("Desk.Resume"), 0);

    // An open table takes the desk over as the server has it.
    Sit(Desk(GameState::Playing));
    server.Answer("Desk.Resume", Desk(GameState::Playing, {MateLine[0], MateLine[1]}));
    AnswerLogins(Desk(GameState::Playing, {MateLine[0], MateLine[1]}));
    Reconnect();
    WaitForTurn();
    EXPECT_EQ(server.Count("Desk.Resume"), 1);
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_TRUE(BoardMatchesPosition());

    // A game that ended while the line was down leaves nothing for the table to show.
    server.Answer("Desk.Resume", Desk(GameState::End, {MateLine[0], MateLine[1]}));
    AnswerLogins(Desk(GameState::End, {MateLine[0], MateLine[1]}));
    Reconnect();
    WaitUntil([this] { return Sees(Text("GAME_BOARD_ENDED_AWAY")); });
    // An ended desk closes the table instead of setting it up again, and the player is told why.
    EXPECT_FALSE(GameBoard::Group);
    WaitForMainMenu();

    // And so does a desk that the server no longer has.
    Sit(Desk(GameState::Playing));
    // This login names no desk, so the open table has nothing to resume and closes.
    AnswerLogins();
    Reconnect();
    WaitForMainMenu();
    EXPECT_FALSE(GameBoard::Group);
    // Still the one leave of the first step. A desk that has ended or is gone is not left a second
    // time.
    EXPECT_EQ(server.Count("Desk.Leave"), 1);
}

TEST_F(OnlineDeskTest, AGameStartedAgainOpensTheTableAtTheDeskOfTheFirstLogin) {
    Quit();
    AnswerLogins(Desk(GameState::Playing, {MateLine[0]}));
    // The login's desk has one move and the resumed one has two. Waiting for 2 below therefore
    // proves that the table shows the answer to Desk.Resume and not the desk the login brought.
    server.Answer("Desk.Resume", Desk(GameState::Playing, {MateLine[0], MateLine[1]}));
    Open({.options = {.server = server.Url()}, .language = "en"});
    WaitUntil([] { return GameBoard::Ins && Qiyo::Ins && Chess().TotalMoves() == 2; });
    WaitForTurn();
    EXPECT_EQ(server.Count("Desk.Resume"), 1);
    EXPECT_TRUE(BoardMatchesPosition());
    EXPECT_EQ(Chess().MyPlayer().Side, 0);
    // Leaving the table goes back to the main menu.
    ASSERT_TRUE(UI::MainBoard::Group);
    server.Answer("Game.AddMove", JObject{{"timeUsed", 2}});
    PlayMove(MateLine[2]);
    EXPECT_EQ(server.Count("Game.AddMove"), 1);
}

TEST_F(OnlineDeskTest, AResumeThatFailsIsAskedAgainAndAlwaysRefusedGivesTheTableUp) {
    AllowLoggedError("Desk.Resume");
    AllowLoggedError("Game.AddMove");
    Sit(Desk(GameState::Playing));
    server.Refuse("Game.AddMove", "Not your turn");
    // The refused move makes the client ask for the desk, and that is refused as well. The board
    // has to stay busy then, since neither side's view of the position can be played on.
    server.Refuse("Desk.Resume", "Busy");
    ClickSquare(QiyoUtil::SRC(MateLine[0]));
    Advance(0.1);
    ClickSquare(QiyoUtil::DST(MateLine[0]));
    WaitUntil([this] { return server.Count("Desk.Resume") == 1; });
    EXPECT_TRUE(Chess().Busy);

    // The next time the server answers, and the board gives way to its position.
    server.Answer("Desk.Resume", Desk(GameState::Playing, {MateLine[0], MateLine[1]}));
    // The new answer is in place before the clock moves on. The client asks again by itself after
    // a wait, and the step of 2500 ms is long enough to cover it.
    Step(2500);
    WaitUntil([this] { return server.Count("Desk.Resume") == 2; });
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_FALSE(Chess().Busy);

    // An answer that never comes on an open line is asked for again too.
    server.Ignore("Desk.Resume");
    Chess().ResumeDesk();
    WaitUntil([this] { return server.Count("Desk.Resume") == 3; });
    // Five steps of 5000 ms let 25 seconds pass. The ping in each round keeps the line alive, so
    // what runs out is the wait for the answer and not the connection.
    for (int seconds = 0; seconds < 25; seconds += 5) {
        const int pongs = server.Count("Pong");
        server.Send(JObject{{"T", "Ping"}, {"P", 1}});
        // The pong shows that the client has handled the ping before the clock jumps. Without this
        // wait the jump could make the line itself look dead.
        WaitUntil([&] { return server.Count("Pong") > pongs; });
        Step(5000);
    }
    WaitUntil([this] { return server.Count("Desk.Resume") == 4; });

    // A server that keeps refusing has no desk for this player, and the table goes.
    server.Refuse("Desk.Resume", "No desk");
    // At most six tries of 2500 ms, 15 seconds in all, and the loop ends as soon as the table has
    // gone. The bound keeps the test from running on if the client never gives up.
    for (int tries = 0; tries < 6 && GameBoard::Group; ++tries)
        Step(2500);
    WaitUntil([] { return !GameBoard::Group; });
    WaitForMainMenu();
}

TEST_F(OnlineDeskTest, AMoveWhoseAnswerNeverComesOnAnOpenLineAsksForTheDesk) {
    Sit(Desk(GameState::Playing));
    server.Ignore("Game.AddMove");
    server.Answer("Desk.Resume", Desk(GameState::Playing, {MateLine[0]}));
    AllowLoggedError("Game.AddMove");
    ClickSquare(QiyoUtil::SRC(MateLine[0]));
    Advance(0.1);
    ClickSquare(QiyoUtil::DST(MateLine[0]));
    WaitUntil([this] { return server.Count("Game.AddMove") == 1; });
    // The line stays alive while the answer is overdue.
    for (int seconds = 0; seconds < 25; seconds += 5) {
        const int pongs = server.Count("Pong");
        server.Send(JObject{{"T", "Ping"}, {"P", 1}});
        WaitUntil([&] { return server.Count("Pong") > pongs; });
        Step(5000);
    }
    WaitUntil([this] { return server.Count("Desk.Resume") == 1; });
    WaitForTurn();
    // The line was never cut, so the request for the desk can only have come from the overdue
    // answer and not from a reconnect.
    EXPECT_TRUE(Client::Ins->Network->Ws.IsConnected());
    EXPECT_FALSE(Chess().Busy);
    // The server had taken the move although its answer was lost, so the resumed desk holds it
    // once.
    EXPECT_EQ(Chess().TotalMoves(), 1);
    EXPECT_TRUE(BoardMatchesPosition());
}

TEST_F(OnlineDeskTest, TheServersEngineRequestIsAnsweredFromThePositionWithoutTouchingIt) {
    Sit(Desk(GameState::Playing, {MateLine[0]}));
    // One move has been played, so side 1 is to move. A request for side 0 does not fit the
    // position and gets the error text in place of a move.
    const std::optional<JObject> wrongSide = Call("Game.RequestAIMove", {{"side", 0}, {"depth", 2}});
    ASSERT_TRUE(wrongSide);
    EXPECT_EQ((*wrongSide)["E"].OptString(), Text(LString::QIYO_REQUESTAI_MOVE));

    // A depth below 1 searches nothing, and is answered all the same: the book's move, or that there is none.
    for (const int depth : {0, -3}) {
        const std::optional<JObject> shallow = Call("Game.RequestAIMove", {{"side", 1}, {"depth", depth}});
        ASSERT_TRUE(shallow) << depth;
        const std::optional<int> mv = (*shallow)["P"].OptObject()["mv"].GetInt();
        // Either answer is right for such a depth: a legal move, or the error that there is none.
        // What counts is that the client answers and does not fail or stay silent.
        EXPECT_TRUE(mv ? Chess().Pos.legalMove(*mv)
                       : (*shallow)["E"].OptString() == Text(LString::QIYO_REQUESTAI_MOVE))
            << depth << " " << shallow->ToString().toStdString();
    }

    const std::optional<JObject> answer = Call("Game.RequestAIMove", {{"side", 1}, {"depth", 2}});
    ASSERT_TRUE(answer);
    const int mv = (*answer)["P"]["mv"].OptInt();
    EXPECT_TRUE(Chess().Pos.legalMove(mv));
    EXPECT_EQ((*answer)["P"]["result"].OptInt(-1), int(GameResult::None));
    // The search tries moves on a position, and none of them may remain on the board that the
    // player sees.
    EXPECT_EQ(Chess().TotalMoves(), 1);
    EXPECT_TRUE(BoardMatchesPosition());

    // Mated, black has nothing to give.
    Push("Game.OnAddMove", JObject{{"mv", MateLine[1]}, {"timeUsed", 1}});
    WaitForTurn();
    server.Answer("Game.AddMove", JObject{{"timeUsed", 1}});
    // Finishes the mate from three angles of the line: the second move was pushed above, this
    // player clicks the third and the fifth, and the fourth is pushed just before the fifth. After
    // it black has no legal move for the last request to return.
    for (const int move : {MateLine[2], MateLine[4]}) {
        if (move == MateLine[4])
            OpponentMoves(MateLine[3]);
        PlayMove(move);
    }
    const std::optional<JObject> none = Call("Game.RequestAIMove", {{"side", 1}, {"depth", 1}});
    ASSERT_TRUE(none);
    EXPECT_EQ((*none)["E"].OptString(), Text(LString::QIYO_REQUESTAI_MOVE));
}

TEST_F(OnlineDeskTest, BeforeTheGameTheSeatsReadyUpAndTheStartPlaysOnTheSideTheServerGives) {
    // The desk has one seat filled and no game running, so the table shows its panel and the note
    // that it is looking for an opponent.
    Sit(Desk(GameState::Prepare, {}, false));
    Snapshot("online", "matching");
    EXPECT_TRUE(Sees("deskPanel"));
    EXPECT_TRUE(Sees("matchingNote"));

    // The opponent takes side 0 here, the one this player's seat also has in the desk. The sides
    // are settled by the start, which gives this player side 1.
    Push("Desk.OnPlayerJoin", JObject{{"player", Seat(OppID, 0)}});
    EXPECT_FALSE(Sees("matchingNote"));
    Push("Desk.OnPlayerChangeReady", JObject{{"ready", true}});
    EXPECT_TRUE(Sees("readyTimer")) << "the opponent waits for this player";
    Snapshot("online", "opponent-ready");

    // A refused ready takes the mark back.
    server.Refuse("Desk.ChangeReady", "Busy");
    AllowLoggedError("Busy");
    Click("ready");
    Settle();
    // The mark on the plate has to follow the server's answer. After a refusal it is off again,
    // and the same button must still work for the second try.
    EXPECT_FALSE(GameBoard::Ins->playerInfoItemBottom->Ready());
    server.Answer("Desk.ChangeReady");
    Click("ready");
    Settle();
    EXPECT_TRUE(GameBoard::Ins->playerInfoItemBottom->Ready());

    Push("Desk.OnChatMsgPreset", JObject{{"id", 4}, {"uid", OppID}});
    EXPECT_TRUE(Sees(Text("DEFINES_CHAT_4")));
    Push("Desk.OnStart", JObject{{"side", 1}, {"recordID", 77}});
    WaitForTurn();
    EXPECT_FALSE(Sees("deskPanel"));
    EXPECT_EQ(Chess().MyPlayer().Side, 1);
    // The start brings the number under which the game is recorded. It is kept with the desk,
    // where collecting or reviewing the game finds it later.
    EXPECT_EQ(GameBoard::Ins->deskInfo->recordID, 77);
    EXPECT_EQ(Chess().State, GameState::Playing);
    Snapshot("online", "started-black");

    // This player has side 1 now, so the first move of the game is the opponent's and comes as a
    // push.
    OpponentMoves(MateLine[0]);
    EXPECT_TRUE(BoardMatchesPosition());
}

// The coins go when the server starts the game and not when the table opens. A rank desk takes its
// fixed cost, a coins desk the entry of the chosen field, and a friend desk nothing.
TEST_F(OnlineDeskTest, TheStartChargesARankDesksCostEvenDownToNothingAndAFriendDeskNothing) {
    const int cost = Client::Ins->data->RankModeCost;
    // A coins desk pays the entry of the field chosen in the lobby.
    UI::ChooseFieldDialog::CurField = 0;
    const int entry = Client::Ins->data->ModeEnterCost[0];
    GameClient::ItemInfo& coins = *Client::Ins->Player->Me.Coin;
    // The first row has exactly the cost, which must be taken down to 0. The second has 5 more and
    // keeps them. The friend desk leaves the amount alone, and the last row loses the entry.
    for (const auto& [mode, before, after] : {std::tuple(OnlineGameMode::Rank, cost, 0),
                                              {OnlineGameMode::Rank, cost + 5, 5},
                                              {OnlineGameMode::Friend, cost, cost},
                                              {OnlineGameMode::Normal10, cost, cost - entry}}) {
        JObject desk = Desk(GameState::Prepare);
        desk["mode"] = int(mode);
        coins.SetAmount(before, false);
        if (GameBoard::Group)
            UI::ModMenu::Ins->BackTo(GameBoard::Group);
        // Made for the mode of the row, and not with Sit, because the charge depends on the mode
        // of the game.
        std::shared_ptr<GameInfo> info = GameInfo::OnlinePvp(mode);
        if (GameBoard::Ins)
            GameBoard::Ins->RefreshDialog(info, DeskInfo(desk), std::nullopt);
        else
            GameBoard::Show(info, DeskInfo(desk), std::nullopt);
        Qiyo::GameInfo = info;
        Settle();
        Push("Desk.OnStart", JObject{{"side", 0}, {"recordID", 1}});
        EXPECT_EQ(coins.Amount, after) << int(mode);
        // The server takes the charge before the next case sets the coins by hand.
        Settle();
        EXPECT_EQ(coins.Amount, after) << int(mode);
    }
}

TEST_F(OnlineDeskTest, ThePresetChatSendsItsRowAndTheServerShowsItOnTheSendersPlate) {
    Sit(Desk(GameState::Playing));
    server.Answer("Desk.SendChatPreset");
    Click("chat");
    WaitFor("chat13");
    Snapshot("online", "chat");
    Click("chat2");
    Settle();
    // The request names the row of the picker and nothing else. The push that comes back adds the
    // uid of the sender.
    EXPECT_EQ(server.LastSent("Desk.SendChatPreset").ToString(), JObject({{"id", 2}}).ToString());
    EXPECT_FALSE(Sees("chat2")) << "the picker closes";
    Push("Desk.OnChatMsgPreset", JObject{{"id", 2}, {"uid", MyID}});
    EXPECT_TRUE(Sees(Text("DEFINES_CHAT_2")));
}

TEST_F(OnlineDeskTest, LeavingDuringAGameAsksAndAfterwardsNoPushReachesTheClosedTable) {
    Sit(Desk(GameState::Playing));
    Click("back");
    WaitFor("confirm");
    EXPECT_TRUE(Sees(Text(LString::GiveUp_Confirm)));
    Click("cancel");
    // The cancelled question must clear this flag, so that the next press of the back button can
    // ask again.
    EXPECT_FALSE(GameBoard::Ins->isShowDialog);
    Click("back");
    WaitFor("confirm");
    Click("confirm");
    Settle();
    EXPECT_EQ(server.Count("Desk.Leave"), 1);
    // The table goes once the server has answered the leave. After that its handlers must be out
    // of the router, or a late push would reach a screen that no longer exists.
    WaitUntil([] { return GameBoard::Ins == nullptr; });
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Game.OnAddMove"));
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Desk.OnStart"));
}

/// A coin, rank or friend desk whose game runs, with this player on `mySide` and `stake` on both seats.
JObject DeskOf(OnlineGameMode mode, int stake, int mySide = 0) {
    // The desk is joined in mid-game, so no Desk.OnStart comes and no entry is charged. Coins that
    // a test sets before EndAt are still the same when the result is worked out.
    JObject desk = Desk(GameState::Playing);
    desk["mode"] = int(mode);
    // The number that collecting and reviewing the game must send to the server.
    desk["recordID"] = 31;
    const auto seat = [&](const QString& key, int side, int normal, int rank) {
        // The object taken out shares its members with the desk, so what is written to it lands in
        // the desk. Where this file wants a separate object it calls Copy.
        JObject player = desk[key].AsObject();
        player["side"] = side;
        player["coin"] = stake;
        player["nScore"] = normal;
        player["rScore"] = rank;
    };
    seat("myPlayer", mySide, 1000, 600);
    // The other seat gets the side that is left: with mySide 0 the opponent has 1, and with 1 it
    // has 0. Its scores differ from this player's, so a swapped plate can be told by its number.
    seat("oppPlayer", 1 - mySide, 1100, 700);
    return desk;
}

/// The table at a scripted desk whose game the server ends, and the result that follows.
class OnlineResultTest : public OnlineDeskTest {
protected:
    /// A VIP for an hour, or no VIP.
    static void SetVip(bool vip) {
        if (vip)
            Client::Ins->VIP->InitInfo({{"vip", 3600}});
        else
            Client::Ins->VIP->Info.reset();
    }
    /// Sits down at the desk and has the server end its game; returns once the result shows.
    void EndAt(const JObject& desk, GameResult result, int winner, const JArray& scoreChange) {
        // Takes the mode from the desk, so that the result is worked out by the rules of the desk
        // at hand.
        std::shared_ptr<GameInfo> info = GameInfo::OnlinePvp(OnlineGameMode(desk["mode"].OptInt()));
        if (GameBoard::Group)
            UI::ModMenu::Ins->BackTo(GameBoard::Group);
        // Set for both ways of opening the table below, because the finish reads the game info
        // that is current.
        Qiyo::GameInfo = info;
        // A friend desk opens only for the client that invited or was invited.
        Client::Ins->Friend->InviteBattleRooms.insert(desk["id"].OptInt());
        if (GameBoard::Ins)
            GameBoard::Ins->RefreshDialog(info, DeskInfo(desk), std::nullopt);
        else
            GameBoard::Show(info, DeskInfo(desk), std::nullopt);
        WaitFor("GameBoard");
        Settle();
        JObject finish{{"result", int(result)}, {"scoreChange", scoreChange}};
        // A winner below 0 is not sent at all, which is how the server tells a draw.
        if (winner >= 0)
            finish["winner"] = winner;
        Push("Game.OnFinish", finish);
        WaitFor("OnlineGameOverDialog");
        // The labels count up to their numbers. Two seconds bring them to the end, so that the
        // helpers below read the final text and not one on the way.
        Advance(2);
        Settle();
    }

    /// The score change that a player's cell shows, counted to its end.
    static QString DeltaOf(const QString& cell) {
        // Qt looks the property up by this text. A name that the item does not have would give an
        // empty value, and the label would be a null pointer.
        return Get<UI::GameOverPlayerItem>(cell)->property("scoreDetaLabel").value<Toolkit::Label*>()->Text();
    }
    static QString TotalOf(const QString& cell) {
        return Get<UI::GameOverPlayerItem>(cell)
            ->property("totalScoreLabel")
            .value<Toolkit::Label*>()
            ->Text();
    }
    static QString Counted() { return Get<Toolkit::Label>("coins")->Text(); }
    static int Coins() { return Client::Ins->Player->Me.Coin->Amount; }
    static void SetCoins(int amount) { Client::Ins->Player->Me.Coin->SetAmount(amount, false); }
    // The recoveries already used today. They are kept with the player and not with the desk, so
    // they last from one game of a test to the next unless they are set again.
    static void SetAdTimes(int times) { Client::Ins->Player->today.OnlineGameOver["adTimes"] = times; }
    /// Plays the sample video to its end.
    void WatchVideo(const QString& button) {
        Click(button);
        WaitFor("SampleVideo");
        // Six seconds run the sample video out. The reward is asked for at its end, and Settle
        // waits for the answer to that.
        Advance(6);
        Settle();
    }
};

// Runs one client through a table of finished games. Each row gives the desk, the end and the
// day's state, and then what the result has to show, what it asks of the server and what the
// player holds afterwards.
TEST_F(OnlineResultTest, TheResultShowsEachEndWithTheScoresAndTheRewardOfTheDesksRules) {
    // The answer is the player's new total and not the amount of the reward.
    server.Answer("User.GetRewardCoinNew", 5000);
    const struct {
        const char* what;
        OnlineGameMode mode;
        // What both seats put in. At a coins desk it also decides the reward: all of it for a win,
        // half for a draw.
        int stake;
        int mySide;
        GameResult result;
        int winner;
        JArray scores;
        bool vip;
        // Three recoveries are allowed a day. With 0 used the offer names 3, with 2 used it names
        // 1, and with 3 used it does not appear.
        int adTimes;
        /// The result nodes that show: w(in), l(ose), d(raw).
        const char* nodes;
        // The number that the coins label ends at. A coins desk gives the stake for a win, half of
        // it for a draw (25 gives 12, 200 gives 100) and 0 for a loss. A friend desk gives 0
        // whatever its stake.
        int counted;
        /// The coins asked of the server; 0 for no request.
        int claimed;
        /// The recoveries left that the offer names; -1 for no offer.
        int offer;
        // Red's and black's change with its sign, whichever of them is this player. A side that
        // the score list lacks shows +0, and entries past the second are not shown.
        const char* redDelta;
        const char* blackDelta;
    } cases[] = {
        {"coin desk won by mate",
         OnlineGameMode::Normal10,
         1000,
         0,
         GameResult::Mate,
         0,
         {16, -16},
         false,
         0,
         "w",
         1000,
         1000,
         -1,
         "+16",
         "-16"},
        {"coin desk lost on time as black",
         OnlineGameMode::Normal10,
         200,
         1,
         GameResult::Timeout,
         0,
         {15, -15},
         false,
         0,
         "l",
         0,
         0,
         3,
         "+15",
         "-15"},
        {"a loss of 14 is no offer",
         OnlineGameMode::Normal5,
         200,
         0,
         GameResult::GiveUp,
         1,
         {-14, 14},
         false,
         1,
         "l",
         0,
         0,
         -1,
         "-14",
         "+14"},
        {"the day's last recovery",
         OnlineGameMode::Normal5,
         200,
         0,
         GameResult::Leave,
         1,
         {-20, 20},
         false,
         2,
         "l",
         0,
         0,
         1,
         "-20",
         "+20"},
        {"no recovery left today",
         OnlineGameMode::Normal5,
         200,
         0,
         GameResult::Leave,
         1,
         {-20, 20},
         false,
         3,
         "l",
         0,
         0,
         -1,
         "-20",
         "+20"},
        {"a drawn stake of no field pays half, rounded down",
         OnlineGameMode::Normal5,
         25,
         0,
         GameResult::Draw,
         -1,
         {0, 0},
         false,
         0,
         "ld",
         12,
         12,
         -1,
         "+0",
         "+0"},
        {"rank desk won by a VIP",
         OnlineGameMode::Rank,
         0,
         0,
         GameResult::Mate,
         0,
         {12, -12},
         true,
         0,
         "w",
         250,
         0,
         -1,
         "+12",
         "-12"},
        {"rank desk lost by a VIP",
         OnlineGameMode::Rank,
         0,
         1,
         GameResult::Mate,
         0,
         {12, -12},
         true,
         0,
         "l",
         0,
         0,
         -1,
         "+12",
         "-12"},
        // A list of another length still ends the game; a side it lacks changed by nothing.
        {"a score list of one side",
         OnlineGameMode::Normal5,
         200,
         0,
         GameResult::GiveUp,
         1,
         {-9},
         false,
         0,
         "l",
         0,
         0,
         -1,
         "-9",
         "+0"},
        {"an empty score list",
         OnlineGameMode::Normal5,
         200,
         0,
         GameResult::Draw,
         -1,
         {},
         false,
         0,
         "ld",
         100,
         100,
         -1,
         "+0",
         "+0"},
        {"a score list of three",
         OnlineGameMode::Normal5,
         200,
         0,
         GameResult::GiveUp,
         0,
         {7, -7, 5},
         false,
         0,
         "w",
         200,
         200,
         -1,
         "+7",
         "-7"},
        {"friend desk",
         OnlineGameMode::Friend,
         500,
         0,
         GameResult::GiveUp,
         0,
         {0, 0},
         false,
         0,
         "w",
         0,
         0,
         -1,
         "+0",
         "+0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one client, so the state they depend on is set anew for each. The coins
        // in particular were changed by the claim of an earlier row.
        SetVip(c.vip);
        SetAdTimes(c.adTimes);
        SetCoins(3000);
        // The server's count runs over all rows, so each row compares with the count it started
        // from.
        const int claims = server.Count("User.GetRewardCoinNew");
        EndAt(DeskOf(c.mode, c.stake, c.mySide), c.result, c.winner, c.scores);

        // Puts one letter for each node that shows, in the order win, lose, draw. A draw shows the
        // lose node together with its own and so reads as ld.
        const QString nodes =
            QString(Sees("win") ? "w" : "") + (Sees("lose") ? "l" : "") + (Sees("draw") ? "d" : "");
        EXPECT_EQ(nodes, c.nodes);
        EXPECT_EQ(Counted(), "+" + QString::number(c.counted));
        // The extra line is for a VIP who has won. A VIP's loss does not show it.
        EXPECT_EQ(Sees("vipLine"), c.vip && nodes == "w");
        const bool rankWin = c.mode == OnlineGameMode::Rank && nodes == "w";
        if (c.claimed > 0) {
            ASSERT_EQ(server.Count("User.GetRewardCoinNew"), claims + 1);
            EXPECT_EQ(server.LastSent("User.GetRewardCoinNew").ToString(),
                      JObject({{"coin", c.claimed}}).ToString());
            // The player holds 5000, as the server said, and not the 3000 from before with the
            // reward added.
            EXPECT_EQ(Coins(), 5000) << "the server's total is the player's";
        } else {
            EXPECT_EQ(server.Count("User.GetRewardCoinNew"), claims);
            EXPECT_EQ(Coins(), rankWin ? 3200 : 3000);
        }
        // A loss is offered back from 15 points up: 15 brings the offer and 14 does not.
        EXPECT_EQ(Sees("recovery"), c.offer >= 0);
        if (c.offer >= 0) {
            EXPECT_EQ(Get<Toolkit::Label>("recoveriesLeft")->Text(),
                      Text(LString::UI_ONLINEGAMEOVERDIALOG_SHOW)
                          .replace("{0}", QString::number(c.offer))
                          .replace("{1}", "3"));
        }
        EXPECT_EQ(DeltaOf("redPlayer"), c.redDelta);
        EXPECT_EQ(DeltaOf("blackPlayer"), c.blackDelta);
        // Each desk shows the score its games move.
        const bool mineRed = c.mySide == 0;
        const bool rank = c.mode == OnlineGameMode::Rank;
        // A rank desk shows the rank scores of 600 and 700, the other desks the normal ones of
        // 1000 and 1100. The red cell holds this player's when mySide is 0. A rank game played as
        // black therefore shows 700 there, the opponent's.
        EXPECT_EQ(TotalOf("redPlayer"), rank ? (mineRed ? "600" : "700") : (mineRed ? "1000" : "1100"));
    }
    Client::Ins->VIP->Info.reset();
}

/// Beside what the game brought, the result says what it cost when it started and what that came to.
TEST_F(OnlineResultTest, TheResultSaysWhatTheGameCostAndWhatItCameTo) {
    server.Answer("User.GetRewardCoinNew", 5000);
    const struct {
        const char* what;
        OnlineGameMode mode;
        int stake;
        GameResult result;
        int winner;
        bool vip;
        /// The entry and what the game came to; empty for no line.
        QString entry;
        // What the game brought less its entry. A win at stake 1000 brings 1000 for an entry of
        // 500, which is +500. A draw at 200 gives back 100 for an entry of 100, which is +0. The
        // VIP's ranked win brings 250 for 200, which is +50.
        QString inAll;
    } cases[] = {
        {"a resignation at the first field", OnlineGameMode::Normal5, 200, GameResult::GiveUp, 1, false,
         "-100", "-100"},
        {"a win at the second field", OnlineGameMode::Normal10, 1000, GameResult::Mate, 0, false, "-500",
         "+500"},
        {"a draw gives the entry back", OnlineGameMode::Normal5, 200, GameResult::Draw, -1, false, "-100",
         "+0"},
        {"a ranked loss", OnlineGameMode::Rank, 0, GameResult::Mate, 1, false, "-200", "-200"},
        {"a ranked win of a VIP", OnlineGameMode::Rank, 0, GameResult::Mate, 0, true, "-200", "+50"},
        {"a friend's desk costs nothing", OnlineGameMode::Friend, 500, GameResult::GiveUp, 1, false, "", ""},
        {"a stake of no field costs nothing", OnlineGameMode::Normal5, 25, GameResult::Draw, -1, false, "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetVip(c.vip);
        SetAdTimes(3);
        SetCoins(3000);
        // The scores stay at zero, because this table is about coins alone.
        EndAt(DeskOf(c.mode, c.stake), c.result, c.winner, {0, 0});
        // An empty entry in the row means that the line must not show at all, not that it shows
        // zero.
        EXPECT_EQ(Sees("gameCost"), !c.entry.isEmpty());
        if (!c.entry.isEmpty()) {
            EXPECT_EQ(Get<Toolkit::Label>("gameCost")->Text(),
                      Text(LString::ONLINE_GAME_OVER_COST).replace("{0}", c.entry).replace("{1}", c.inAll));
        }
        // Two rows end by giving up, but the friend's desk has no cost line. The condition picks
        // the other one, so a single picture is taken under this name.
        if (c.result == GameResult::GiveUp && !c.entry.isEmpty())
            Snapshot("online", "result-resigned");
    }
    Client::Ins->VIP->Info.reset();
}

TEST_F(OnlineResultTest, TheResultIsPicturedUprightAndOnTv) {
    server.Answer("User.GetRewardCoinNew", 3200);
    const struct {
        const char* name;
        GameResult result;
        int winner;
        JArray scores;
    } pictured[] = {{"win", GameResult::Mate, 0, {16, -16}},
                    {"lose", GameResult::GiveUp, 1, {-16, 16}},
                    {"draw", GameResult::Draw, -1, {0, 0}}};
    for (const bool tv : {false, true}) {
        if (tv) {
            // The first round uses the client that SetUp opened. The second opens it again in the
            // TV layout and in Chinese, against the same server.
            Open({.options = {.tv = true, .server = server.Url()}, .language = "zh"});
            WaitForMainMenu();
        }
        for (const auto& [name, result, winner, scores] : pictured) {
            // With no recovery used yet and a loss of 16, the picture of the lost game includes
            // the offer to win the score back.
            SetAdTimes(0);
            EndAt(DeskOf(OnlineGameMode::Normal5, 200), result, winner, scores);
            EXPECT_TRUE(Sees(name));
            Snapshot("online", QString("result-") + name);
        }
        // The rating prompt shows only if several things hold together: prompts are supported, a
        // win has been counted, the last showing lies far enough back, and the player has played
        // enough games, here 30. All are set before Show is called.
        Client::Ins->Config->SupportReview = true;
        UI::RequestPraiseDialog::winCount = 1;
        Tessel::Security::PrefstoreAES::SetLong(UI::RequestPraiseDialog::LastShowTime, 0);
        server.Answer("User.GetUserInfo", JObject{{"id", MyID}, {"win", 30}});
        UI::RequestPraiseDialog::Show();
        WaitFor("RequsetPraiseDialog");
        Snapshot("online", "praise");
    }
}

// Playing again depends on the coins held at that moment. If they suit the desk's field the player
// readies at the same desk, and if they are above its window a higher field is offered. Closing
// the result is a third way and leaves the player unready.
TEST_F(OnlineResultTest, AnotherGameAtTheDeskOrAFieldThatSuitsTheCoins) {
    server.Answer("User.GetRewardCoinNew", 3000);
    server.Answer("Desk.ChangeDeskCoin");
    server.Answer("Desk.ChangeDesk", Desk(GameState::Prepare));
    JObject stale = DeskOf(OnlineGameMode::Normal5, 200);

    // Coins within the field: play again readies the player at the same desk, closing stays unready.
    SetCoins(2800);
    EndAt(stale, GameResult::Mate, 0, {16, -16});
    Click("restart");
    Settle();
    EXPECT_FALSE(Sees("OnlineGameOverDialog"));
    EXPECT_TRUE(Sees("deskPanel"));
    // Playing again at the same desk sends ready, and closing the result sends not ready. In both
    // cases the server is told, so that the other seat sees where this player stands.
    EXPECT_EQ(server.LastSent("Desk.ChangeReady").ToString(), JObject({{"ready", true}}).ToString());
    EXPECT_TRUE(GameBoard::Ins->playerInfoItemBottom->Ready());
    EXPECT_EQ(Chess().State, GameState::Prepare);

    EndAt(stale, GameResult::Mate, 1, {-16, 16});
    Click("close");
    Settle();
    EXPECT_EQ(server.LastSent("Desk.ChangeReady").ToString(), JObject({{"ready", false}}).ToString());
    EXPECT_TRUE(Sees("deskPanel"));
    EXPECT_FALSE(GameBoard::Ins->playerInfoItemBottom->Ready());
    EXPECT_EQ(server.Count("Desk.ChangeDeskCoin"), 0);

    // Coins above the field's window: the highest field they reach is offered, and taken.
    SetCoins(25000);
    EndAt(stale, GameResult::GiveUp, 1, {-16, 16});
    Click("restart");
    WaitFor("confirm");
    EXPECT_TRUE(Sees(Text(LString::UI_ONLINEGAMEOVERDIALOG_CHECKCOININAREA)));
    Click("confirm");
    Settle();
    Advance(1);
    Settle();
    EXPECT_EQ(server.LastSent("Desk.ChangeDeskCoin").ToString(), JObject({{"coin", 4000}}).ToString());
    // The accepted offer leads to one new desk, and the chosen field is remembered as that of the
    // new stake.
    EXPECT_EQ(server.Count("Desk.ChangeDesk"), 1);
    EXPECT_EQ(UI::ChooseFieldDialog::CurField, 2);

    // Refusing the offer leaves the desk and the table.
    SetCoins(25000);
    EndAt(stale, GameResult::GiveUp, 1, {-16, 16});
    Click("restart");
    WaitFor("confirm");
    Click("cancel");
    Settle();
    WaitUntil([] { return GameBoard::Ins == nullptr; });
    // The count covers the whole test and the steps before may have left a desk too, so this asks
    // for at least one.
    EXPECT_GE(server.Count("Desk.Leave"), 1);
}

TEST_F(OnlineResultTest, ARankDeskPlaysAgainOnlyWithTheCostAndOtherwiseGoesBack) {
    const int cost = Client::Ins->data->RankModeCost;
    server.Answer("Desk.ChangeDesk", DeskOf(OnlineGameMode::Rank, 0));
    // Exactly the cost is enough for another ranked game, and one coin less is not. The desk is
    // joined in mid-game, so nothing is charged before the result shows.
    SetCoins(cost);
    EndAt(DeskOf(OnlineGameMode::Rank, 0), GameResult::Mate, 1, {-12, 12});
    Click("restart");
    Settle();
    Advance(1);
    EXPECT_EQ(server.Count("Desk.ChangeDesk"), 1) << "a new desk, for the cost";

    SetCoins(cost - 1);
    EndAt(DeskOf(OnlineGameMode::Rank, 0), GameResult::Mate, 1, {-12, 12});
    // Counted after the result is up, so that the one leave checked below is the one caused by
    // pressing restart.
    const int leaves = server.Count("Desk.Leave");
    Click("restart");
    Settle();
    WaitUntil([] { return GameBoard::Ins == nullptr; });
    EXPECT_EQ(server.Count("Desk.Leave"), leaves + 1);
    EXPECT_TRUE(Sees("MainBoard"));
}

// A won game offers a video that pays the reward again, and a lost one a video that wins the score
// back. Each can be used once for a game.
TEST_F(OnlineResultTest, VideosDoubleTheRewardAndWinBackTheScoreOnce) {
    server.Answer("User.GetRewardCoinNew", 3200);
    server.Answer("Desk.AddScoreByAd", JObject{{"score", 984}, {"times", 2}});
    SetCoins(3000);
    EndAt(DeskOf(OnlineGameMode::Normal5, 200), GameResult::Mate, 0, {16, -16});
    EXPECT_EQ(Counted(), "+200");
    WatchVideo("video");
    // The claim at the end of the game set the coins to the server's 3200, and the video adds the
    // stake of 200 again, which makes 3400. The label goes from +200 to +400 with it.
    EXPECT_EQ(Coins(), 3400) << "the video adds the reward again";
    Advance(1);
    EXPECT_EQ(Counted(), "+400");
    EXPECT_FALSE(Get<Toolkit::Button>("video")->isEnabled()) << "once";

    SetAdTimes(1);
    EndAt(DeskOf(OnlineGameMode::Normal5, 200), GameResult::Mate, 1, {-16, 16});
    ASSERT_TRUE(Sees("recovery"));
    WatchVideo("recover");
    // The request carries the change as it was lost, with its minus sign.
    EXPECT_EQ(server.LastSent("Desk.AddScoreByAd").ToString(), JObject({{"score", -16}}).ToString());
    // One recovery was used before this game and the answer tells of the second. The day's count
    // has to be 2 now, and the offer goes away.
    EXPECT_EQ(Client::Ins->Player->today.OnlineGameOver["adTimes"].OptInt(), 2);
    EXPECT_FALSE(Sees("recovery"));

    // A refusal keeps the offer and the day's count.
    server.Refuse("Desk.AddScoreByAd", "Nothing to collect");
    AllowLoggedError("Nothing to collect");
    EndAt(DeskOf(OnlineGameMode::Normal5, 200), GameResult::Mate, 1, {-16, 16});
    WatchVideo("recover");
    EXPECT_TRUE(Sees("recovery"));
    // The refused recovery is not counted, so the player can still try again with the same offer.
    EXPECT_EQ(Client::Ins->Player->today.OnlineGameOver["adTimes"].OptInt(), 2);
}

TEST_F(OnlineResultTest, TheGameIsCollectedOnce) {
    server.Answer("Record.Collect");
    EndAt(DeskOf(OnlineGameMode::Normal5, 200), GameResult::Mate, 1, {-16, 16});
    Click("collect");
    Settle();
    EXPECT_EQ(server.LastSent("Record.Collect").ToString(), JObject({{"id", 31}}).ToString());
    EXPECT_TRUE(Sees(Text(LString::Collected)));
    Advance(3);
    Click("collect");
    Settle();
    EXPECT_TRUE(Sees(Text(LString::GameRecord_Collected)));
    // The second press is answered on the client, which already knows that the game is collected,
    // and nothing more is sent.
    EXPECT_EQ(server.Count("Record.Collect"), 1);
}

TEST_F(OnlineResultTest, ReviewLeavesTheDeskAndReplaysTheGameWithItsPlayers) {
    // The signed-in player is given as null; the other comes as the server keeps it.
    server.Answer("Record.ViewRecord", JObject{{"fen", ""},
                                               {"moveList", JArray::From(MateLine)},
                                               {"collect", true},
                                               {"result", "Mate"},
                                               {"winner", 0},
                                               {"players", JArray{JToken(nullptr), Seat(OppID, 1)}}});
    EndAt(DeskOf(OnlineGameMode::Normal5, 200), GameResult::Mate, 0, {16, -16});
    Click("review");
    Settle();
    // Reviewing gives up the seat before the replay takes the table over.
    EXPECT_EQ(server.Count("Desk.Leave"), 1);
    EXPECT_EQ(server.LastSent("Record.ViewRecord").ToString(),
              JObject({{"id", 31}, {"full", true}}).ToString());
    WaitForTurn();
    EXPECT_FALSE(Sees("OnlineGameOverDialog"));
    ASSERT_TRUE(GameBoard::Ins);
    EXPECT_EQ(GameBoard::Ins->gameInfo->Mode, GameMode::ViewRecord);
    EXPECT_EQ(GameBoard::Ins->gameInfo->Record->RecordID, 31);
    // The null seat in the reply stands for the signed-in player and is filled in from the client.
    // The other seat is taken from the reply.
    EXPECT_EQ(GameBoard::Ins->gameInfo->MyPlayer.ID, MyID);
    ASSERT_TRUE(GameBoard::Ins->gameInfo->OppPlayer);
    EXPECT_EQ(GameBoard::Ins->gameInfo->OppPlayer->ID, OppID);
    EXPECT_TRUE(Sees("unCollect")) << "the server says the record is collected";
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Game.OnAddMove")) << "the desk is let go";
}

TEST_F(OnlineResultTest, AWinnerIsAskedForARatingByTheRulesOfItsRounds) {
    Client::Ins->Config->SupportReview = true;
    server.Answer("User.GetUserInfo", JObject{{"id", MyID}, {"win", 20}, {"lose", 9}, {"draw", 1}});
    // The time of the last showing is stored as ticks of local time, so the table counts its days
    // back from the same clock.
    const qint64 today = UI::RequestPraiseDialog::Ticks(Toolkit::Time::LocalNow());
    // A tick is a ten-millionth of a second, which makes a day 864,000,000,000 ticks.
    constexpr qint64 Day = 86400LL * 10'000'000;
    // Each row breaks at most one of the rules, on the edge of it: 14 days since the last round
    // are too few and 15 are enough, 29 games are too few and 30 are enough, and a lost game does
    // not ask at all.
    const struct {
        const char* what;
        qint64 lastShown;
        bool won;
        int games;
        bool shown;
    } cases[] = {
        {"never shown", 0, true, 30, true},
        {"a round ended 14 days ago", today - 14 * Day, true, 30, false},
        {"a round ended 15 days ago", today - 15 * Day, true, 30, true},
        {"after a loss", 0, false, 30, false},
        {"with 29 games", 0, true, 29, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tessel::Security::PrefstoreAES::SetLong(UI::RequestPraiseDialog::LastShowTime, c.lastShown);
        Tessel::Security::PrefstoreAES::SetInt(GameClient::Defines::ShowReviewTimes, 1);
        // The number of games is the sum of the results. One is a loss and the rest are wins, so
        // 30 games are sent as 29 and 1.
        server.Answer("User.GetUserInfo", JObject{{"id", MyID}, {"win", c.games - 1}, {"lose", 1}});
        EndAt(DeskOf(OnlineGameMode::Rank, 0), GameResult::Mate, c.won ? 0 : 1, {12, -12});
        Click("close");
        Settle();
        Advance(1);
        EXPECT_EQ(Sees("RequsetPraiseDialog"), c.shown);
        if (c.shown) {
            Click("close");
            Advance(1);
            // A showing uses up the counted win, so the next prompt needs a new one.
            EXPECT_EQ(UI::RequestPraiseDialog::winCount, 0);
        }
    }

    // The third showing rests the prompts; a rating pays when the player comes back after a while.
    Tessel::Security::PrefstoreAES::SetLong(UI::RequestPraiseDialog::LastShowTime, 0);
    Tessel::Security::PrefstoreAES::SetInt(GameClient::Defines::ShowReviewTimes, 3);
    server.Answer("User.GetUserInfo", JObject{{"id", MyID}, {"win", 30}});
    EndAt(DeskOf(OnlineGameMode::Rank, 0), GameResult::Mate, 0, {12, -12});
    Click("close");
    Settle();
    WaitFor("RequsetPraiseDialog");
    // The counter stood at 3, so this showing closes the round: the counter goes back to 1 and the
    // time is stored. From then on the wait of 15 days applies.
    EXPECT_EQ(Tessel::Security::PrefstoreAES::GetInt(GameClient::Defines::ShowReviewTimes, 0), 1);
    EXPECT_GT(Tessel::Security::PrefstoreAES::GetLong(UI::RequestPraiseDialog::LastShowTime, 0), 0);
    SetCoins(100);
    Click(Text("REQUEST_PRAISE_RATE"));
    Advance(6);
    // Stands for the player coming back to the app after rating. The six seconds before it are the
    // time spent away, for which the reward of 1000 coins is paid: 100 becomes 1100.
    Toolkit::Stage::Ins->OnPause.FireGuarded(false);
    Advance(1);
    EXPECT_EQ(Coins(), 1100);
    EXPECT_FALSE(Sees("RequsetPraiseDialog"));
    EXPECT_TRUE(Tessel::Security::PrefstoreAES::GetBool(GameClient::Defines::hadAlreadyReview, false));
}

TEST_F(OnlineDeskTest, TheOtherSideIsAskedToTakeBackAMoveOnceThePlayerHasMadeOne) {
    Sit(Desk(GameState::Playing));
    const auto undo = [] { return Get<Toolkit::Button>("undoAtDesk"); };
    EXPECT_FALSE(Sees("undo")) << "at a desk the take-back is offered from the menu";
    Click("menu");
    Advance(0.1);
    // The button is shown but cannot be pressed, because there is no move of this player to take
    // back yet. It becomes usable after the first one.
    EXPECT_FALSE(undo()->isEnabled()) << "no move of the player's yet";
    // A press beside the menu closes it.
    Click("menuBox");
    Advance(0.1);
    server.Answer("Game.AddMove", JObject{{"timeUsed", 2}});
    PlayMove(MateLine[0]);
    server.Answer("Game.RequestUndo");
    Click("menu");
    Advance(0.1);
    ASSERT_TRUE(undo()->isEnabled());
    Click(undo());
    WaitFor("confirm");
    EXPECT_TRUE(Sees(Text(LString::MakeSure_undoGame)));
    Click("confirm");
    Settle();
    EXPECT_EQ(server.Count("Game.RequestUndo"), 1);
    EXPECT_TRUE(Sees(Text(LString::UNDO_BTN_ON_CLICK)));
    EXPECT_EQ(Chess().TotalMoves(), 1) << "the server takes the move back, once the other side agrees";
}

/// Every push and reply of the desk, with each member dropped, of another kind and out of range. None may
/// bring the client down; what cannot be read is logged and left.
struct Feed {
    // With ask set, this is the request whose answer is scripted. Without it the name is pushed,
    // except for the IAP names, which go through the native bridge, and Game.RequestAIMove, which
    // is sent as a request.
    QString action;
    // The members of this object are what gets dropped and replaced. An object without members
    // gives three cases: itself, no value, and an empty list.
    JObject good;
    /// A reply rather than a push: the request that the client is made to send.
    std::function<void()> ask = {};
    /// The screen that takes it; the table at a running desk when none is given.
    std::function<void()> open = {};
    /// The reply is a list of such objects.
    bool listed = false;
    /// A reply that is a bare value rather than an object: `good` is then unused.
    std::optional<JToken> bare = std::nullopt;
};

// An object gives 3 cases as a whole, 10 for each member (dropped, or replaced by one of 9
// strangers) and 4 more for each member of an object inside it. A push with two plain members thus
// makes 3 + 2 * 10 = 23. The sum over all feeds is returned so that the caller can check that its
// table was really run.
int OnlineDeskTest::FeedEachBroken(const std::vector<Feed>& feeds) {
    for (const char* excused :
         {"RPC处理发生异常", "参数只能是整数或url", "is not legal here", "cannot be read", "scoreChange",
          "No such action", "has no seat", "Desk.ChangeDesk", "Game.AddMove", "Desk.Resume", "Not a desk",
          "A live desk without", "RPC回调发生异常", "The record has no", "not legal here", "no amount",
          "without a count", "not exist", "cannot be read"})
        AllowLoggedError(excused);
    const std::vector<JToken> strangers{JToken(nullptr), "x",  true,      1.5,      -1,
                                        65536,           1e12, JArray{1}, JObject{}};

    // Each feed as it should be, without each member, and with each member replaced by each stranger; the
    // members of an object inside likewise.
    const auto innerChanges = [](const JObject& good) {
        std::vector<JObject> list;
        for (const QString& key : good.Keys()) {
            // A shorter list than the outer one, to keep the number of cases in hand. The empty
            // token is not sent as a value: it marks the case in which the member is removed.
            for (const JToken& stranger : {JToken(), JToken("x"), JToken(-1), JToken(1e12)}) {
                // A JObject shares its members when it is assigned, so each change needs a copy of
                // its own. Without it the damage would pile up in the good object and spoil the
                // cases after it.
                JObject changed = good.Copy();
                if (stranger.IsNone())
                    changed.Remove(key);
                else
                    changed[key] = stranger;
                list.push_back(changed);
            }
        }
        return list;
    };
    const auto changes = [&](const JObject& good) {
        std::vector<JObject> list;
        for (const QString& key : good.Keys()) {
            JObject dropped = good.Copy();
            dropped.Remove(key);
            list.push_back(dropped);
            for (const JToken& stranger : strangers) {
                JObject changed = good.Copy();
                changed[key] = stranger;
                list.push_back(changed);
            }
            // Goes one level down, and into objects only. A list inside a feed is replaced as a
            // whole and its entries are left as they are.
            if (const std::optional<JObject> inner = good[key].GetObject()) {
                for (const JObject& innerChange : innerChanges(*inner)) {
                    JObject changed = good.Copy();
                    changed[key] = innerChange;
                    list.push_back(changed);
                }
            }
        }
        return list;
    };
    const auto variants = [&](const Feed& feed) {
        if (feed.bare) {
            // A bare value has no members to damage, so it makes 13 cases: itself, no value, an
            // empty list, an empty object and the 9 strangers.
            std::vector<JToken> list{*feed.bare, JToken(), JArray(), JObject()};
            list.insert(list.end(), strangers.begin(), strangers.end());
            return list;
        }
        const JObject& good = feed.good;
        // The undamaged object comes first, so a feed whose screen or request does not work at all
        // shows up before the broken forms.
        std::vector<JToken> list{good, JToken(), JArray()};
        for (const JObject& change : changes(good))
            list.push_back(change);
        return list;
    };

    int fed = 0;
    for (const Feed& feed : feeds) {
        for (const JToken& param : variants(feed)) {
            // Hundreds of cases share the checks below, and the trace names the action and the
            // exact value behind a failure.
            SCOPED_TRACE((feed.action + " " + param.ToString()).toStdString());
            // Each case on a fresh desk, so that a move or a start that one case made does not hide the next.
            if (feed.open)
                feed.open();
            else
                Sit(Desk(GameState::Playing));
            if (feed.ask) {
                // For a list, an object is wrapped as its single row, so the damage sits inside a
                // readable list. Values that are no object are sent in place of the list itself.
                server.Answer(feed.action, feed.listed && param.IsObject() ? JToken(JArray{param}) : param);
                feed.ask();
                // The first Settle brings the reply in, the second on the clock runs what the
                // reply set off, and the last Settle answers the requests that came of it.
                Settle();
                Advance(1);
                Settle();
                // Every third change of desk of a day brings an advert.
                if (Sees("leave"))
                    Click("leave");
            } else if (feed.action.startsWith("IAP.")) {
                // The host's store speaks through the bridge, not the socket.
                Client::Ins->Native->OnEvent(feed.action, param.ToString());
                Settle();
            } else if (feed.action == "Game.RequestAIMove") {
                // Written out here instead of using Call, which takes an object: the parameter may
                // be of any kind in a broken case. No answer is looked for, only that the client
                // survives.
                server.Send(JObject{{"T", "Req"}, {"ID", ++callID}, {"A", feed.action}, {"P", param}});
                Settle();
            } else {
                Push(feed.action, param);
            }
            // A case may have started a move or a fade. It is run to its end here, so that it
            // cannot reach into the next case. Cases on other screens may have no board to wait
            // for.
            if (Qiyo::Ins)
                WaitForTurn();
            ++fed;
            // The client must be there after every case. The table is asked for only when the feed
            // uses it, since feeds with a screen of their own may have closed it. The loop stops
            // here because the following cases would use objects that are gone.
            if (!Client::Ins || (!feed.open && !GameBoard::Ins)) {
                ADD_FAILURE() << "the client or its table is gone";
                return fed;
            }
        }
    }
    return fed;
}

TEST_F(OnlineDeskTest, BrokenPushesAndRepliesLeaveTheClientRunning) {
    const auto changeDesk = [] { GameBoard::Ins->onlinePanel->OnChangeDeskClick(); };
    // Sits down again before the move, since the request can be sent only from a position in which
    // the move is legal. The board is called directly, so no clicks or waits lie between the
    // script and the request.
    const auto move = [this] {
        Sit(Desk(GameState::Playing));
        Chess().AddMove(QiyoUtil::SRC(MateLine[0]), QiyoUtil::DST(MateLine[0]), false);
    };
    const std::vector<Feed> feeds{
        {"Game.OnAddMove", {{"mv", MateLine[0]}, {"timeUsed", 3}}},
        {"Game.OnFinish", {{"result", 1}, {"winner", 0}, {"scoreChange", JArray{5, -5}}}},
        {"Game.OnUndo", {{"side", 1}}},
        {"Game.RequestAIMove", {{"side", 0}, {"depth", 1}}},
        {"Game.OnRequestUndo", {}},
        {"Game.OnRejectDraw", {}},
        {"Desk.OnPlayerJoin", {{"player", Seat(OppID, 1, true)}}},
        {"Desk.OnPlayerChangeReady", {{"ready", true}}},
        {"Desk.OnPlayerLeave", {}},
        {"Desk.OnPlayerDisconnect", {}},
        {"Desk.OnStart", {{"side", 0}, {"recordID", 3}}},
        {"Desk.OnWatcherChange", {{"count", 3}}},
        {"Desk.OnChatMsgPreset", {{"id", 1}, {"uid", OppID}}},
        {"Desk.Reset", {{"players", JArray{Seat(MyID, 0, true), Seat(OppID, 1)}}}},
        {"Game.AddMove", {{"timeUsed", 5}}, move},
        {"Desk.Resume", Desk(GameState::Playing, {MateLine[0]}), [] { Qiyo::Ins->ResumeDesk(); }},
        {"Desk.ChangeDesk", Desk(GameState::Prepare), changeDesk},
    };
    const int fed = FeedEachBroken(feeds);
    // A floor for the number of cases, well below the real one. It fails if feeds are lost from
    // the table or the variants stop being made, which would otherwise pass unseen.
    EXPECT_GT(fed, 200);
    // And the table still plays.
    Advance(1);
    // That the client still runs is not enough: a flag or a handler left wrong by the last cases
    // would show in this ordinary move.
    Sit(Desk(GameState::Playing));
    server.Answer("Game.AddMove", JObject{{"timeUsed", 1}});
    PlayMove(MateLine[0]);
    EXPECT_EQ(Chess().TotalMoves(), 1);
    EXPECT_TRUE(BoardMatchesPosition());
}

TEST_F(OnlineDeskTest, BrokenPushesAndRepliesOfTheLobbyAndTheWatchBoardLeaveTheClientRunning) {
    // The lobby and the spectator's board, with no table open: in a game the player never sees them.
    const auto alone = [] {
        // Brings each open board to the top and then steps back from it, which closes it and what
        // lay above it.
        for (Lumo::UIGroup* open :
             {GameBoard::Group.data(), UI::WatchBoard::Group.data(), UI::OnlineSelectBoard::Group.data()}) {
            if (open) {
                UI::ModMenu::Ins->BackTo(open);
                UI::ModMenu::Ins->Back();
            }
        }
    };
    // Each case on a board set up again, as the table's are.
    const auto watch = [this, alone] {
        std::shared_ptr<GameInfo> info = GameInfo::OnlinePvp(OnlineGameMode::Normal10);
        const DeskInfo desk(Desk(GameState::Playing));
        // An open watch board is set up again with a fresh desk, so that a case does not start
        // from what the one before left. The first case has no board yet, and opens one after
        // closing the table and the lobby.
        if (UI::WatchBoard::Ins) {
            Qiyo::GameInfo = info;
            UI::WatchBoard::Ins->OnUIShowArgs(info, desk);
        } else {
            alone();
            UI::WatchBoard::Show(info, desk);
            WaitFor("chatInput");
        }
        Settle();
    };
    // The lobby stays open from one case to the next, on its watch tab.
    const auto lobby = [] {
        for (Lumo::UIGroup* open : {GameBoard::Group.data(), UI::WatchBoard::Group.data()}) {
            if (open) {
                UI::ModMenu::Ins->BackTo(open);
                UI::ModMenu::Ins->Back();
            }
        }
    };
    const auto watchList = [this] {
        // The waiting tip of an earlier request covers the screen, so the click is made after it
        // has gone.
        WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
        // If the lobby is open, its refresh button asks for the list again. Otherwise it is opened
        // first, and turning to the watch tab sends the request.
        if (UI::OnlineSelectBoard::Group && Sees("refresh")) {
            Click("refresh");
            return;
        }
        UI::OnlineSelectBoard::Show();
        Settle();
        Click("watchTab");
    };
    const auto enterWatch = [this, watchList] {
        // The list is answered well here although other cases broke it, because a desk can be
        // entered only from a row that shows.
        server.Answer("Desk.GetList", JArray{LiveDesk()});
        watchList();
        Settle();
        WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
        Click("liveDesk");
    };
    const std::vector<Feed> feeds{
        // The lobby.
        {"Desk.GetPlayerCount",
         {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}},
         [] { UI::OnlineSelectBoard::Show(); },
         alone},
        {"Desk.GetList", LiveDesk(), watchList, lobby, true},
        {"Desk.EnterWatch", Desk(GameState::Playing), enterWatch, lobby},
        // A spectator's board.
        {"Desk.OnPlayerJoin", Seat(OppID, 1, true), {}, watch},
        {"Desk.OnPlayerLeave", {{"side", 1}}, {}, watch},
        {"Desk.OnPlayerChangeReadey", {{"side", 0}, {"ready", true}}, {}, watch},
        {"Desk.OnPlayerDisConnect", {{"side", 1}}, {}, watch},
        {"Desk.OnPlayerConnect", {{"side", 1}}, {}, watch},
        {"Desk.OnStart", {{"recordID", 3}}, {}, watch},
        {"Desk.OnWatchMsg", {{"id", 2}, {"uid", OppID}}, {}, watch},
        {"Desk.OnWatcherChange", {{"count", 2}}, {}, watch},
        {"Desk.OnWatchChatMsg", {{"user", Seat(OppID, 1)}, {"msg", "Hello"}}, {}, watch},
        {"Desk.Reset", {{"players", JArray{Seat(MyID, 0, true), Seat(OppID, 1)}}}, {}, watch},
        {"Game.OnAddMove", {{"mv", MateLine[0]}, {"timeUsed", 3}}, {}, watch},
    };
    EXPECT_GT(FeedEachBroken(feeds), 200);
}

TEST_F(OnlineDeskTest, BrokenRepliesOfTheRecordBookAndTheReplayLeaveTheClientRunning) {
    // Makes the action for one tab. The tabs are counted from 1 here and the buttons from 0, so
    // openBook(3) turns on tabBtns[2].
    const auto openBook = [this](int tab) {
        return [this, tab] {
            UI::BookBoard::Show();
            Settle();
            UI::BookBoard::Ins->tabBtns[tab - 1]->SetActive(true);
        };
    };
    // A record opens only from a book with no table above the menu; one that cannot be read opens none.
    const auto viewRecord = [this] {
        UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
        // The list is answered with a good row each time, so that there is a record to open. What
        // gets broken is the answer to Record.ViewRecord that the opening asks for.
        server.Answer("Record.FetchList", JArray{RecordRow()});
        UI::BookBoard::Show();
        Settle();
        WaitFor("records");
        // Held in a std::function so that it can call itself. It walks the whole tree below the
        // list and opens the visible record cells.
        std::function<void(QQuickItem*)> open = [&](QQuickItem* item) {
            if (auto* cell = qobject_cast<UI::PostInfoItem*>(item); cell && cell->isVisible())
                cell->OnClick();
            for (QQuickItem* child : item->childItems())
                open(child);
        };
        open(Get("records"));
    };
    const auto collect = [] {
        // The table may still show the live desk, which has no record to collect. It is turned
        // into a replay first, whose record has the id 3.
        GameBoard::Ins->ViewRecord(MateReplay());
        GameBoard::Ins->OnCollectClick();
    };
    const std::vector<Feed> feeds{
        {"Record.FetchList", RecordRow(), openBook(1), {}, true},
        {"Record.FetchRecordList", RecordRow(), openBook(3), {}, true},
        {"Desk.GetList",
         {{"id", 11},
          {"mode", 3},
          {"watcher", 2},
          {"steps", 4},
          {"playTime", 61},
          {"players", JArray{Seat(OppID, 1)}}},
         openBook(2),
         {},
         true},
        {"Follow.FetchRecord",
         RecordRow(),
         [] { UI::HistoryDialog::Show(GameClient::FullPlayerInfo(Seat(OppID, 1))); },
         {},
         true},
        {"Record.ViewRecord",
         {{"fen", ""}, {"moveList", JArray::From(MateLine)}, {"collect", true}},
         viewRecord,
         [] {}},
        {"Record.Collect", {}, collect},
    };
    EXPECT_GT(FeedEachBroken(feeds), 100);
}

TEST_F(OnlineDeskTest, BrokenRepliesAfterADesksGameLeaveTheClientRunning) {
    // A lost game whose score may be won back by a video, which then plays to its end.
    const auto recoverScore = [this] {
        // Each recovery that succeeds raises the day's count, and after three the offer would stop
        // coming. Setting it back keeps the button there for every case.
        Client::Ins->Player->today.OnlineGameOver["adTimes"] = 0;
        // A loss of 16 is enough for the offer to appear. This push is undamaged: the broken part
        // is the answer that follows the video.
        Push("Game.OnFinish", JObject{{"result", 4}, {"winner", 1}, {"scoreChange", JArray{-16, 16}}});
        Advance(1);
        Click("recover");
        Advance(6);
    };
    const auto askForRating = [] {
        Client::Ins->Config->SupportReview = true;
        // A showing clears the counted win and may store the time, so both are put back before
        // each case.
        UI::RequestPraiseDialog::winCount = 1;
        Tessel::Security::PrefstoreAES::SetLong(UI::RequestPraiseDialog::LastShowTime, 0);
        UI::RequestPraiseDialog::Show();
    };
    const std::vector<Feed> feeds{
        {"User.GetRewardCoinNew",
         {},
         [] { GameBoard::Ins->AddRewardCoinByServer(200); },
         {},
         false,
         JToken(2200)},
        {"Desk.AddScoreByAd", {{"score", 984}, {"times", 1}}, recoverScore},
        {"User.GetUserInfo", {{"id", MyID}, {"win", 29}, {"lose", 1}}, askForRating},
    };
    // The bare total gives 13 cases, the score with its two members 23 and the user with three
    // members 33, which is 69. The counts below then show that each request was really sent, since
    // a case whose reply nobody asked for would prove nothing.
    EXPECT_GT(FeedEachBroken(feeds), 30);
    // The replies were asked for by what the player does.
    for (const char* reply : {"User.GetRewardCoinNew", "Desk.AddScoreByAd", "User.GetUserInfo"})
        EXPECT_GT(server.Count(reply), 10) << reply;
}

TEST_F(OnlineDeskTest, BrokenRepliesOfTheDailyEndgameLeaveTheClientRunning) {
    // Each asked of the day's record that a good answer brought.
    GameClient::EndGameModule& endGame = *Client::Ins->EndGame;
    // The position comes as a JSON text inside a string, so it is read in a second step after the
    // reply itself.
    const JObject daily{
        {"day", 20517},    {"chessboard", R"({"FEN": "4k4/9/9/9/9/9/9/9/9/3K5 w", "moveList": []})"},
        {"dailyTotal", 3}, {"dailyTimes", 1},
        {"joinCount", 4},  {"passCount", 1},
        {"local", ""},     {"localPass", 0}};
    server.Answer("EndGame.Query", daily);
    endGame.QueryEndGame({});
    Settle();
    ASSERT_TRUE(endGame.endGameInfo);
    // A broken answer to the query may replace the module's record or take it away. This pointer
    // keeps the good one alive for the feeds that start, win, fail and buy on it.
    const std::shared_ptr<GameClient::EndGameInfo> today = endGame.endGameInfo;
    const JObject rankRow{{"id", OppID}, {"name", "Bo"}, {"avatar", 1}, {"index", 1}, {"maxEndGameWin", 2}};
    const std::vector<Feed> feeds{
        {"EndGame.Query", daily, [&] { endGame.QueryEndGame({}); }},
        {"EndGame.StartGame", {{"nickname", "Bo"}, {"fastTime", 5}}, [&] { today->StartEndGame({}); }},
        {"EndGame.Success",
         {{"rank", 1}, {"passRate", 50}, {"firstToday", true}},
         [&] { today->Success(9, {}); }},
        {"EndGame.Fail", {{"passRate", 50}, {"friendPass", 0}}, [&] { today->Fail({}, {}); }},
        {"EndGame.BuyTicket", {{"dailyTotal", 6}, {"coin", -450}}, [&] { today->BuyTimes({}); }},
        {"EndGame.GetTotalRank",
         {{"me", JObject{{"index", 0}, {"maxEndGameWin", 0}}}, {"list", JArray{rankRow}}},
         [&] { endGame.GetTotalRank({}); }},
    };
    EXPECT_GT(FeedEachBroken(feeds), 100);
}

/// Every push of the friends' service and every reply of its screens, each from the screen that takes it.
std::vector<Feed> FriendFeeds(const std::function<void()>& settle) {
    // Starts each case from the main menu, so that no friend screen of the case before lies above
    // the one that is opened next.
    const auto menu = [] {
        if (UI::MainBoard::Group)
            UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
        Testing::Test::Advance(0.5);
    };
    const JObject player{{"id", OppID},    {"name", "Lan"},   {"avatar", 3}, {"status", true},
                         {"friend", true}, {"follow", false}, {"desk", -1},  {"followTime", 100}};
    const JObject message{{"id", "7"},
                          {"time", 100},
                          {"msg", "hi"},
                          {"me", false},
                          {"mail", true},
                          {"rewarded", false},
                          {"extra", JObject{{"coin", 100}}}};
    // A pushed message is one from the history with its sender and a type added. It is copied
    // first, because the history's own form is still needed for the replies.
    JObject pushed = message.Copy();
    pushed["user"] = JObject{{"id", OppID}, {"name", "Lan"}};
    pushed["type"] = 1;
    const auto chat = [menu] {
        menu();
        UI::FriendChatBoard::Show(GameClient::PlayerInfo(JObject{{"id", OppID}, {"name", "Lan"}}));
    };
    const auto friends = [settle, menu] {
        menu();
        UI::FriendBoard::Show();
        settle();
    };
    // Settles before typing, so that the chat's history has been answered by then. The message
    // goes out through the field and the button as a player would send it.
    const auto send = [settle] {
        settle();
        Testing::WindowTest::Click("chatInput");
        Testing::WindowTest::Type("hello");
        Testing::WindowTest::Click("send");
    };
    // The function stands outside the fixtures, which is why it gets Settle as a parameter and
    // calls the click helpers by their class. Rows with an action are replies to it, and rows with
    // an empty one are pushes.
    return {
        {"Friend.OnRequest", {}, {}, menu},
        {"Friend.OnAccept", {{"name", "Lan"}}, {}, menu},
        {"Friend.onRefuse", {{"name", "Lan"}}, {}, menu},
        {"Friend.OnReceiveCoin", {}, {}, menu},
        {"Friend.OnInviteBattleRefuse", {{"desk", 5}}, {}, menu},
        {"Friend.OnInviteBattle", {{"friend", true}, {"user", player}, {"desk", 5}}, {}, menu},
        {"Friend.OnRecvChat", pushed, {}, chat},
        {"Friend.RedPoint",
         {{"friend", 1}, {"request", 0}, {"chat", 2}},
         [] { Client::Ins->Friend->CheckNewMsg(); },
         menu},
        {"Friend.GetReqList", player, friends, menu, true},
        {"Friend.GetFriendList", player, friends, menu, true},
        {"Follow.GetList", player, [] { Testing::WindowTest::Click("followTab"); }, friends, true},
        {"Follow.GetFollowList", player, [] { Testing::WindowTest::Click("fanTab"); }, friends, true},
        {"Follow.GetNewFollowCount",
         {},
         [] { Testing::WindowTest::Click("followTab"); },
         friends,
         false,
         JToken(3)},
        {"Friend.GetChatListNew",
         {{"id", OppID}, {"name", "Lan"}, {"msg", JObject{{"time", 100}, {"msg", "hi"}}}, {"unread", 2}},
         [] { UI::ChatListBoard::Show(); },
         menu,
         true},
        {"Friend.GetChatDetail", message, [] {}, chat, true},
        {"Friend.SendMsg", message, send, chat},
        {"Friend.GetCoin", {{"coin", 300}}, [] { Client::Ins->Friend->ClaimGift("7", OppID, {}); }, menu},
        {"Friend.InviteBattle", Desk(GameState::Prepare),
         [] { Client::Ins->Friend->InviteBattle(OppID, true); }, menu},
        {"User.GetUserInfo", player,
         [] {
             UI::UserInfoDialog::Show(GameClient::PlayerInfo(JObject{{"id", OppID}}));
         },
         menu},
    };
}

/// The feeds of those actions alone.
std::vector<Feed> FeedsOf(const std::vector<Feed>& feeds, const QStringList& actions) {
    std::vector<Feed> chosen;
    std::ranges::copy_if(feeds, std::back_inserter(chosen),
                         [&](const Feed& feed) { return actions.contains(feed.action); });
    return chosen;
}

/// What the client logs of the broken feeds of the friends' service.
constexpr std::array FriendErrors{"left out", "no text", "without the player", "without the coins"};

/// Chat, gifts, invitations and cards; the pushes and the lists are fed by the test before.
const QStringList FriendReplies{"Friend.GetChatDetail", "Friend.SendMsg", "Friend.GetCoin",
                                "Friend.InviteBattle", "User.GetUserInfo"};

TEST_F(OnlineDeskTest, BrokenPushesOfFriendsAndTheRepliesOfTheirListsLeaveTheClientRunning) {
    for (const char* error : FriendErrors)
        AllowLoggedError(error);
    std::vector<Feed> feeds = FriendFeeds([this] { Settle(); });
    // The friends' feeds are split over two tests by this list of names. A feed added to the table
    // lands in this test, unless its name is put in FriendReplies as well.
    std::erase_if(feeds, [](const Feed& feed) { return FriendReplies.contains(feed.action); });
    EXPECT_GT(FeedEachBroken(feeds), 150);
}

TEST_F(OnlineDeskTest, BrokenRepliesOfChatGiftsInvitationsAndCardsLeaveTheClientRunning) {
    for (const char* error : FriendErrors)
        AllowLoggedError(error);
    EXPECT_GT(FeedEachBroken(FeedsOf(FriendFeeds([this] { Settle(); }), FriendReplies)), 100);
}

/// What the mall's replies may change: coins, bamboo, the skins and the cards.
std::map<int, int> Holdings() {
    // Maps each item's id to its amount. Two of these maps can be compared as a whole, which
    // catches a change in any of the items and not just in the one a purchase was about.
    std::map<int, int> held;
    for (const int id : {int(ItemType::Coin), int(ItemType::Bamboo), int(ItemType::BackCard)})
        held[id] = Client::Ins->Bag->AcquireItemInfo(id)->Amount;
    for (const GameClient::ShopItemData* row :
         Client::Ins->Shop->GetSkinItemData(GameClient::SkinType::Chessboard))
        held[row->Item->ID] = Client::Ins->Bag->AcquireItemInfo(row->Item->ID)->Amount;
    return held;
}

/// Taps the first cell of that kind on the older shop's tab (counted from 0) whose offer `buys` takes.
template <class Cell>
void TapShopCell(int tab, const std::function<bool(const Cell&)>& buys, const std::function<void()>& settle) {
    // Opens the shop the first time and merely turns to the tab after that, so it stays open from
    // one case to the next.
    if (!UI::ShopBoard::Ins)
        UI::ShopBoard::Show(tab);
    else
        UI::ShopBoard::Ins->SwitchTab(tab);
    // The props wait for the store's products the first time.
    for (int round = 0; round < 50; ++round) {
        settle();
        for (Cell* cell :
             Toolkit::GetComponentsInChildren<Cell>(Toolkit::Stage::Ins->Window().contentItem())) {
            // The data is checked before the predicate runs, because the predicates read it
            // without asking. Cells that are hidden belong to no offer the player could tap.
            if (cell->isVisible() && cell->Data() && buys(*cell)) {
                cell->OnBuyClick();
                return;
            }
        }
    }
    // Fifty rounds without a fitting cell count as a failure. Returning quietly would leave the
    // case passing with no request sent.
    ADD_FAILURE() << "no cell to tap";
}

TEST_F(OnlineDeskTest, BrokenRepliesAndPushesOfTheSeasonsLeaveTheClientRunning) {
    const auto menu = [] {
        if (UI::MainBoard::Group)
            UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
        Advance(0.5);
    };
    const auto seasonDesk = [this, menu] {
        menu();
        JObject desk = Desk(GameState::Playing);
        desk["mode"] = int(OnlineGameMode::SeasonMatch);
        Sit(desk);
    };
    const auto buy = [this, menu] {
        menu();
        // Enough coins for the ticket in every case, whatever the replies before have made of the
        // amount.
        Client::Ins->Player->Me.Coin->SetAmount(5000, false);
        UI::GetTicket::Show({});
        Settle();
        Click("buyTickets");
    };
    const JObject row{{"id", OppID}, {"name", "Bo"}, {"avatar", 2}, {"sScore", 600}, {"index", 1}};
    // Both requests have a good answer from the start, for the screens that ask for them beside
    // the reply being fed. The feed for either one replaces its answer.
    server.Answer("Season.Clear", JObject{{"cur", 20}, {"remain", 3}, {"curId", 2}, {"ticket", 1}});
    server.Answer("Season.FetchRankList", JObject{{"me", row}, {"list", JArray{row}}});
    const std::vector<Feed> feeds{
        {"Season.Clear",
         {{"cur", 600},
          {"remain", 3},
          {"curId", 2},
          {"ticket", 0},
          {"last", 700},
          {"rewards", JArray{JObject{{"id", 1}, {"amount", 900}}, JObject{{"id", 1001}, {"amount", 1}}}}},
         [] { UI::RankMatchDialog::Show(); },
         menu},
        {"Season.FetchRankList",
         {{"me", row}, {"list", JArray{row}}},
         [] { UI::SeasonRankDialog::Show(); },
         menu},
        {"Season.SeasonLog", {{"id", 1}, {"score", 700}}, [] { UI::SeasonRecord::Show(); }, menu, true},
        {"Season.BuyTicket", {{"ticket", 3}, {"coin", 4500}}, buy, menu},
        {"Game.OnFinish", {{"result", 1}, {"winner", 0}, {"scoreChange", JArray{25, -25}}}, {}, seasonDesk},
    };
    EXPECT_GT(FeedEachBroken(feeds), 150);
    for (const char* reply : {"Season.Clear", "Season.FetchRankList", "Season.SeasonLog", "Season.BuyTicket"})
        EXPECT_GT(server.Count(reply), 10) << reply;
}

/// Every reply of the mall and every word of the host's store, as they should be and broken.
std::vector<Feed> MallFeeds(const std::function<void()>& settle) {
    const int coin = int(ItemType::Coin);
    const int bamboo = int(ItemType::Bamboo);
    // Looked up each time it is needed. It takes the first row without a check, so the shop has to
    // list at least one chessboard skin.
    const auto firstSkin = [] {
        return Client::Ins->Shop->GetSkinItemData(GameClient::SkinType::Chessboard).front();
    };
    // Read from the shop while the table is being built, so MallFeeds can be called only when the
    // client is up.
    const JObject skinTotal{{"id", firstSkin()->Item->ID}, {"amount", 1}};
    const JArray totals{JObject{{"id", coin}, {"amount", 1500}}, JObject{{"id", bamboo}, {"amount", 20}}};
    const JObject offer{{"lastShowTime", 1000},
                        {"lastBuyTime", 0},
                        {"currentProb", 20},
                        {"skins", JArray{firstSkin()->Item->ID}}};
    JObject shown = offer.Copy();
    shown["canShow"] = true;
    // Puts a readable offer in place before each case, since a broken answer may have left none.
    // The data of the offer before is carried over if there was one.
    const auto openOffer = [offer] {
        Client::Ins->FlashSales->Info.emplace(
            offer, Client::Ins->FlashSales->Info ? Client::Ins->FlashSales->Info->Data : nullptr);
    };
    // Cells that are paid for by watching an advert do not send the purchase that this feed
    // answers, so they are passed over.
    const auto coinCell = [](const UI::ShopCoinItem& cell) { return !cell.Data()->ByAd(); };
    const auto propCell = [](const UI::ShopPropItem& cell) {
        return cell.Data()->PropId != GameClient::Defines::RemoveAdsPropId;
    };
    // The order of the rows matters. FeedMallBroken takes them by position: the first five are the
    // purchases and the other six the timed offers, the delivery of an order and the store's own
    // words. A row added in between shifts that split.
    return {
        {"Business.Buy",
         {{"currency", JObject{{"id", coin}, {"amount", 900}}}, {"item", skinTotal}},
         [firstSkin] { firstSkin()->Buy({}); }},
        {"Business.BuyFirstPay",
         {{"rewards", totals}, {"firstPayTimes", 1}},
         [] { Client::Ins->FirstPay->Info.GetReward({}); }},
        {"Business.BuyVipPay",
         {{"vip", 86400}, {"rewards", totals}},
         [] { Client::Ins->VIP->Info->GetReward({}); }},
        {"Shop.BuyCoinItem",
         {{"bamboo", 5}, {"coin", 2000}},
         [coinCell, settle] { TapShopCell<UI::ShopCoinItem>(1, coinCell, settle); }},
        {"Shop.BuyProp",
         {{"bamboo", 5}, {"coin", 1100}, {"prop", JObject{{"id", int(ItemType::BackCard)}, {"amount", 5}}}},
         [propCell, settle] { TapShopCell<UI::ShopPropItem>(3, propCell, settle); }},
        {"FlashSales.Query", offer, [] { Client::Ins->FlashSales->Query({}); }},
        {"FlashSales.Show", shown,
         [openOffer] {
             openOffer();
             Client::Ins->FlashSales->Info->Show({});
         }},
        {"FlashSales.GetAdReward",
         {{"lastBuyTime", 2000}, {"rewards", totals}},
         [openOffer] {
             openOffer();
             Client::Ins->FlashSales->Info->GetAdReward({});
         }},
        {"COrder.GetPayOrderResult",
         {{"rewards", totals}, {"vip", 86400}, {"removeAdv", 86400}, {"firstPayTimes", 1}},
         [] { Client::Ins->IAP->GetPayResult({}); }},
        {"IAP.Update", {{"xiangqi.coins1", "$0.99"}}},
        {"IAP.Result", {{"productId", "xiangqi.coins1"}}},
    };
}

/// The mall's feeds from `first` on, `count` of them, each case from the main menu; the older shop stays open
/// from one case to the next.
int OnlineDeskTest::FeedMallBroken(size_t first, size_t count) {
    std::vector<Feed> feeds = MallFeeds([this] { Settle(); });
    feeds = {feeds.begin() + qsizetype(first),
             feeds.begin() + qsizetype(std::min(first + count, feeds.size()))};
    // An empty function still counts as a screen of its own. FeedEachBroken then neither sits down
    // at a desk before each case nor asks for an open table after it.
    for (Feed& feed : feeds)
        feed.open = [] {};
    return FeedEachBroken(feeds);
}

// The mall's feeds in two halves, each within the time a test may take on a busy machine.
TEST_F(OnlineDeskTest, BrokenRepliesOfThePurchasesOfTheMallLeaveTheClientRunning) {
    // Rows 0 to 4 of MallFeeds, the five purchases whose names are checked below.
    EXPECT_GT(FeedMallBroken(0, 5), 100);
    for (const char* reply :
         {"Business.Buy", "Business.BuyFirstPay", "Business.BuyVipPay", "Shop.BuyCoinItem", "Shop.BuyProp"})
        EXPECT_GT(server.Count(reply), 10) << reply;
}

TEST_F(OnlineDeskTest, BrokenRepliesOfTheOffersAndWordsOfTheStoreLeaveTheClientRunning) {
    // A delivery asked after the host's word is answered as it should be.
    server.Answer("COrder.GetPayOrderResult", JObject{{"rewards", JArray()}});
    // Rows 5 to 10. The end is cut to the length of the table, so rows added at its end need a
    // larger count here to be run.
    EXPECT_GT(FeedMallBroken(5, 6), 100);
    for (const char* reply : {"FlashSales.Show", "FlashSales.GetAdReward"})
        EXPECT_GT(server.Count(reply), 10) << reply;
}

TEST_F(OnlineDeskTest, AReplyOfTheMallThatCannotBeReadChangesNothing) {
    for (const char* excused : {"cannot be read", "RPC回调发生异常", "not exist"})
        AllowLoggedError(excused);
    // A readable entry with an amount that nobody can hold. It parses without trouble, so it is
    // the check of the value that has to refuse it.
    const JObject below{{"id", int(ItemType::Coin)}, {"amount", -5}};
    const JObject skin{{"id", 201}, {"amount", 1}};
    // A total below zero, or one half of a sale, is no total the server could hold.
    const std::map<QString, JToken> wrongTotals{
        {"Business.Buy", JObject{{"currency", below}, {"item", skin}}},
        {"Business.BuyFirstPay", JObject{{"rewards", JArray{below}}, {"firstPayTimes", 1}}},
        {"Business.BuyVipPay", JObject{{"vip", 86400}, {"rewards", JArray{below}}}},
        {"Shop.BuyCoinItem", JObject{{"bamboo", -1}, {"coin", -1}}},
        {"Shop.BuyProp", JObject{{"bamboo", -1}, {"coin", -1}, {"prop", JObject{{"id", 3}, {"amount", -5}}}}},
        {"FlashSales.GetAdReward", JObject{{"lastBuyTime", 2000}, {"rewards", JArray{below}}}},
        {"COrder.GetPayOrderResult", JObject{{"rewards", JArray{below}}}},
    };
    for (const Feed& feed : MallFeeds([this] { Settle(); })) {
        // The store's own words are not asked for and have no action to run, so they are left to
        // the feeding test.
        if (!feed.ask)
            continue;
        // Four answers go to every request: a text, a list of a number, null, and a sale that
        // tells the price but not the item. Where the map has an entry, a fifth of the right shape
        // with a negative total is added.
        std::vector<JToken> answers{JToken("x"), JArray{1}, JToken(nullptr), JObject{{"currency", below}}};
        if (const auto wrong = wrongTotals.find(feed.action); wrong != wrongTotals.end())
            answers.push_back(wrong->second);
        for (const JToken& answer : answers) {
            SCOPED_TRACE((feed.action + " " + answer.ToString()).toStdString());
            // Taken anew for each answer, so that a failure points at the answer that changed
            // something and does not spread to those after it.
            const std::map<int, int> before = Holdings();
            server.Answer(feed.action, answer);
            feed.ask();
            Settle();
            EXPECT_EQ(Holdings(), before);
        }
    }
}

TEST_F(OnlineDeskTest, BrokenRepliesOfTheWheelAndTheGiftsLeaveTheClientRunning) {
    // Each module names the reply that it cannot read.
    for (const char* action : {"Turn.", "TimeBox.", "Gift.", "OnlineGift."})
        AllowLoggedError(action);
    const auto menu = [] {
        if (UI::MainBoard::Group)
            UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
        Advance(0.5);
    };
    // The claims pay out this total of coins. The same entry is used by all the replies that hand
    // out a reward.
    const JObject coins{{"id", int(ItemType::Coin)}, {"amount", 900}};
    const JObject boxes{
        {"onlineGift", JArray{JObject{{"id", 1}, {"time", 0}, {"state", 0}, {"rewards", JArray{coins}}}}},
        {"onlineTime", 10}};
    const JObject gifts{{"middle", JObject{{"state", false}}}, {"evening", JObject{{"state", false}}}};
    // What the claims need: a box, the day's two gifts, and an older gift whose hours are all day.
    server.Answer("OnlineGift.Query", boxes);
    // The modules are filled with good data once before the feeding starts, because a claim can be
    // made only on a box or a gift that the module knows.
    Client::Ins->OnlineGift->Query();
    server.Answer("TimeBox.Query", gifts);
    Client::Ins->TimeBox->Query();
    Settle();
    // The hours run from 0 to 24, so the gift can be taken whatever the time of day the test runs
    // at. The flag is cleared as well, since an earlier case may have taken it.
    const auto claimOlderGift = [this] {
        UI::TimeBox::MiddleTime.emplace(JObject{{"start", 0}, {"end", 24}, {"num", 500}},
                                        UI::GiftType::Middle);
        UI::TimeBox::EveningTime.emplace(JObject{{"start", 0}, {"end", 24}, {"num", 800}},
                                         UI::GiftType::Evening);
        UI::TimeBox::middleGet = false;
        UI::GiftDialog::Show();
        Advance(0.5);
        Click("takeGift");
        Settle();
    };
    // A broken answer to the query can leave the module without boxes. Then there is nothing to
    // claim, and the first one must not be touched.
    const auto box = [] {
        if (!Client::Ins->OnlineGift->BoxInfos.empty())
            Client::Ins->OnlineGift->BoxInfos.front()->GetReward({});
    };
    // One action for two requests: the same gift is claimed either in time or as a missed one. The
    // module may hold no such gift after a broken reply, so the pointer is checked.
    const auto gift = [](bool missed) {
        return [missed] {
            if (GameClient::TimeBoxItemInfo* info =
                    Client::Ins->TimeBox->Info(GameClient::TimeBoxType::Middle))
                missed ? info->GetMissReward({}) : info->GetReward({});
        };
    };
    const std::vector<Feed> feeds{
        {"Turn.Query",
         {{"turnTimes", 1}, {"lastTurnTime", 100}},
         [] { Client::Ins->LuckyTurn->Query(); },
         menu},
        {"Turn.StartTurn",
         {{"index", 3}, {"coin", coins}},
         [] { Client::Ins->LuckyTurn->StartTurn(); },
         menu},
        {"Turn.GetReward", coins, [] { Client::Ins->LuckyTurn->GetReward(); }, menu},
        {"TimeBox.GetReward", {{"state", true}, {"reward", coins}}, gift(false), menu},
        {"TimeBox.MissReward", {{"state", true}, {"reward", coins}}, gift(true), menu},
        {"TimeBox.Query", gifts, [] { Client::Ins->TimeBox->Query(); }, menu},
        {"Gift.GetState",
         {{"gift", JObject{{"middle", JObject{{"start", 11}, {"end", 14}, {"num", 500}}},
                           {"evening", JObject{{"start", 18}, {"end", 21}, {"num", 800}}}}},
          {"middle", false},
          {"evening", false}},
         [] {
             // The hours are kept in statics that last from one dialog to the next. They are
             // dropped so that the dialog has to ask for them in every case.
             UI::TimeBox::Forget();
             UI::GiftDialog::Show();
         },
         menu},
        {"Gift.Gift", coins, claimOlderGift, menu},
        {"OnlineGift.GetReward",
         {{"isRandom", false}, {"randomId", 0}, {"rewards", JArray{coins}}},
         box,
         menu},
        {"OnlineGift.Query", boxes, [] { Client::Ins->OnlineGift->Query(); }, menu},
    };
    EXPECT_GT(FeedEachBroken(feeds), 200);
    // Each claim depends on data that must be there before it. The counts prove that the claims
    // were really sent and did not stop for want of a box or a gift.
    for (const char* reply : {"Turn.GetReward", "TimeBox.GetReward", "Gift.Gift", "OnlineGift.GetReward"})
        EXPECT_GT(server.Count(reply), 10) << reply;
}

/// A desk of stall 12 as its record comes: its game with this player in red, and its master.
JObject StallDesk(GameState state, int master = MyID, int stake = 0, bool withOpponent = true) {
    // The game is built without moves and is placed inside the desk's record. The record has the
    // stake, the clock and the master, and the game has the seats and the state.
    JObject game = Desk(state, {}, withOpponent);
    // The word mode is used twice with different meanings: here it is the number of the kind of
    // game, and in the record below it is an object with the clock's rule in seconds.
    game["mode"] = int(OnlineGameMode::StallGame);
    JObject record{
        {"id", 1},
        {"ownerID", MyID},
        {"ownerName", "Ann"},
        {"desc", ""},
        {"passwd", ""},
        {"targetDay", 1e9},
        {"createAt", 100},
        {"coin", stake},
        {"master", master},
        {"desk", game},
        {"mode", JObject{{"totalTime", 1200}, {"stepTime", 90}, {"countDown", 30}, {"stepAdd", 0}}}};
    return record;
}

JObject EnteredStall(const JObject& desk) {
    // This player appears twice, as the one who entered and in the list of members. The opponent
    // owns the stall but is not in the list, so a test that needs that member adds it.
    const JObject member{{"id", MyID},       {"name", "Ann"},     {"duty", 1},
                         {"offlineTime", 0}, {"accountState", 0}, {"state", 0}};
    return {{"stall", JObject{{"id", 12},
                              {"owner", OppID},
                              {"title", "Oak"},
                              {"ownerName", "Bo"},
                              {"createAt", 1},
                              {"offlineTime", 1},
                              {"notice", ""}}},
            {"me", member},
            {"desks", JArray{desk}},
            {"member", JArray{member}}};
}

// The table is opened with a desk that the stall module holds and not with one made for the test.
// What the server tells the module about the desk therefore reaches the table, and the test can
// read it from stallDesk.
class StallDeskTest : public OnlineDeskTest {
protected:
    /// Enters the stall with that desk and sits down at it, as the desk's row does.
    void SitAtStall(const JObject& desk) {
        // The stall has to be entered first, because the desk is then looked up in the module by
        // the id 1 that StallDesk gives it.
        server.Answer("Stall.enterStall", EnteredStall(desk));
        Client::Ins->stall->enterStall(12, {});
        Settle();
        stallDesk = Client::Ins->stall->deskDic.Find(1);
        // A failed ASSERT leaves this helper alone and not the test that called it. The test would
        // go on without a table.
        ASSERT_TRUE(stallDesk && stallDesk->DeskInfo);
        GameBoard::Show(GameInfo::StallGame(stallDesk), stallDesk->DeskInfo, std::nullopt);
        WaitFor("GameBoard");
        Settle();
        Advance(0.8);
    }
    static int Coins() { return Client::Ins->Player->Me.Coin->Amount; }

    std::shared_ptr<GameClient::StallDeskInfo> stallDesk;
};

// Follows the master through the three dialogs before a game: the stake, the clock and the terms.
// Each opens when the server has answered the one before.
TEST_F(StallDeskTest, TheMasterSetsStakeAndClockThenReadiesAsTheServerSays) {
    // Less than the stake of 500 that is chosen below, so the first try has to be stopped on the
    // client.
    Client::Ins->Player->Me.Coin->SetAmount(300, false);
    SitAtStall(StallDesk(GameState::Prepare));
    EXPECT_TRUE(Sees("Stall 12, desk 1"));
    EXPECT_FALSE(Sees("changeDesk")) << "a stall desk is not changed for another";
    ASSERT_TRUE(Sees("stake500"));
    Snapshot("stalls", "stake");

    // A stake the coins do not cover is refused here; one they cover exactly is sent.
    Click("stake500");
    Click("confirmStake");
    EXPECT_TRUE(Sees(Text(LString::STALL_STAKE_SHORT)));
    Choose("confirm");
    EXPECT_EQ(server.Count("Stall.selectStallDeskCoin"), 0);
    // Exactly the stake, which is enough. The same choice is confirmed again and goes to the
    // server now.
    Client::Ins->Player->Me.Coin->SetAmount(500, false);
    server.Answer("Stall.selectStallDeskCoin", JObject{{"coin", 500}});
    Click("confirmStake");
    Settle();
    EXPECT_EQ(server.LastSent("Stall.selectStallDeskCoin").ToString(), R"({"id":12,"deskID":1,"coin":500})");
    EXPECT_EQ(stallDesk->coin, 500);

    // The clock shows the desk's rule chosen, and what is sent is what was chosen.
    ASSERT_TRUE(Sees("total1200"));
    // The desk's rule has a total of 1200, and so that button is on before anything is pressed.
    EXPECT_TRUE(Get<UI::TabBtn>("total1200")->IsOn());
    Snapshot("stalls", "clock");
    Click("total600");
    server.Answer(
        "Stall.editStallDeskRule",
        JObject{{"mode", JObject{{"totalTime", 600}, {"stepTime", 90}, {"countDown", 30}, {"stepAdd", 0}}}});
    Click("confirmRules");
    Settle();
    // The total is the one just chosen, and the step and the countdown are still those of the
    // desk. The stepAdd member of the rule is not sent.
    EXPECT_EQ(server.LastSent("Stall.editStallDeskRule").ToString(),
              R"({"id":12,"deskID":1,"totalTime":600,"stepTime":90,"countDown":30})");
    EXPECT_EQ(GameBoard::Ins->gameInfo->TimeOption()->TotalTime, 600) << "the game's clock is the desk's";

    ASSERT_TRUE(Sees("stallReady"));
    EXPECT_EQ(Get<Toolkit::Label>("tipsStake")->Text(), "Stake: 500 coins");
    Snapshot("stalls", "terms");
    // The plate and the button follow what the server took.
    server.Answer("Stall.startStallDesk", JObject{{"ready", false}});
    Click("stallReady");
    Settle();
    EXPECT_FALSE(GameBoard::Ins->playerInfoItemBottom->Ready());
    EXPECT_TRUE(Get<QQuickItem>("stallReady")->isEnabled());
    server.Answer("Stall.startStallDesk", JObject{{"ready", true}});
    Click("stallReady");
    Settle();
    EXPECT_TRUE(GameBoard::Ins->playerInfoItemBottom->Ready());
    EXPECT_FALSE(Get<QQuickItem>("stallReady")->isEnabled());

    // The other side takes the stake away: the terms follow.
    JObject free = StallDesk(GameState::Prepare);
    free["coin"] = 0;
    // The pushed record has a stake of 0, so the line with the stake disappears and the text about
    // guessing changes. The dialog is open all the while and must be refreshed in place.
    Push("Stall.OnEditStallDeskRule", free);
    EXPECT_FALSE(Sees("tipsStake"));
    EXPECT_EQ(Get<Toolkit::Label>("tipsGuess")->Text(), Text("STALL_TIPS_GUESS_OFF"));
    // The start closes the terms and takes no entry.
    Push("Desk.OnStart", JObject{{"side", 0}, {"recordID", 9}});
    Advance(1);
    EXPECT_FALSE(Sees("stallReady"));
    // Still the 500 from before. Starting a stall game takes no entry, unlike a desk of the lobby.
    EXPECT_EQ(Coins(), 500);
}

TEST_F(StallDeskTest, AStallGameEndsOnceByTheServerWithTheCoinsItMoved) {
    Client::Ins->Player->Me.Coin->SetAmount(1000, false);
    SitAtStall(StallDesk(GameState::Playing, OppID, 500));
    EXPECT_FALSE(Sees("stallReady")) << "a running game has no terms to agree";
    server.Answer("Game.AddMove", JObject{{"timeUsed", 1}});
    // The player's moves and the opponent's take turns as in the lobby's game, up to the mate. The
    // end is again left to the server.
    for (size_t i = 0; i < MateLine.size(); ++i)
        if (i % 2 == 0)
            PlayMove(MateLine[i]);
        else
            OpponentMoves(MateLine[i]);
    EXPECT_TRUE(scoreChanges.isEmpty()) << "the mate on the board does not end the game";
    Push("Game.OnFinish",
         JObject{{"result", 1}, {"winner", 0}, {"scoreChange", JArray{0, 0}}, {"coin", 1500}});
    WaitForOnlineResult();
    EXPECT_EQ(scoreChanges.size(), 1);
    // The coin member of the finish is the player's new total. The result shows what it moved:
    // 1500 less the 1000 from before, which is +500.
    EXPECT_EQ(Coins(), 1500);
    Advance(3);
    EXPECT_TRUE(Sees("+500"));
    EXPECT_EQ(server.Count("User.GetRewardCoinNew"), 0) << "the stake is the server's to pay";
    Snapshot("stalls", "won");
}

// A desk in a stall is left by the stall's own request, and so is its watch board. Both screens
// have to stay open while the server refuses and close when it agrees.
TEST_F(StallDeskTest, LeavingAStallDeskOrItsWatchGoesThroughTheStall) {
    SitAtStall(StallDesk(GameState::Prepare, OppID));
    ASSERT_TRUE(Sees("stallReady")) << "a player who is not the master sees the terms";
    // Closes the terms, which lie above the table, before the table's own back button is called.
    Back();
    server.Refuse("Stall.leaveStallDesk", "No");
    GameBoard::Ins->OnBackClick();
    Settle();
    EXPECT_TRUE(GameBoard::Ins) << "a refused leave keeps the table";
    EXPECT_EQ(server.LastSent("Stall.leaveStallDesk").ToString(), R"({"id":12,"deskID":1})");
    server.Answer("Stall.leaveStallDesk", StallDesk(GameState::Prepare));
    GameBoard::Ins->OnBackClick();
    Settle();
    Advance(0.5);
    EXPECT_FALSE(GameBoard::Ins);
    // The lobby's request for leaving must not go out beside the stall's.
    EXPECT_EQ(server.Count("Desk.Leave"), 0);

    UI::WatchBoard::Show(GameInfo::StallGame(stallDesk), *stallDesk->DeskInfo);
    WaitFor("WatchBoard");
    server.Refuse("Stall.leaveStallDeskWatch", "No");
    Choose("back");
    Choose("confirm");
    Settle();
    EXPECT_TRUE(UI::WatchBoard::Ins) << "a refused leave keeps the watch";
    server.Answer("Stall.leaveStallDeskWatch");
    Choose("back");
    Choose("confirm");
    Settle();
    Advance(0.5);
    EXPECT_FALSE(UI::WatchBoard::Ins);
    EXPECT_EQ(server.Count("Desk.LeaveWatch"), 0);
}

TEST_F(StallDeskTest, AStallGameFoundAfterARestartGoesOnAtItsDeskInItsStall) {
    Quit();
    // Takes the game out of the record, since a login brings the desk alone. The two members added
    // to it tell the client which stall and which desk in it the game belongs to.
    JObject desk = StallDesk(GameState::Playing, MyID, 200)["desk"].AsObject();
    desk["stallID"] = 12;
    desk["stallDeskID"] = 1;
    AnswerLogins(desk);
    // The client enters the stall by itself during the login, because the table needs the desk's
    // record from there. The test does not call enterStall here, and so the count below must be 1.
    server.Answer("Stall.enterStall", EnteredStall(StallDesk(GameState::Playing, MyID, 200)));
    server.Answer("Desk.Resume", StallDesk(GameState::Playing, MyID, 200)["desk"]);
    Open({.options = {.server = server.Url()}, .language = "en"});
    WaitUntil([] { return GameBoard::Ins != nullptr; });
    Settle();
    Advance(2);
    EXPECT_EQ(GameBoard::Ins->gameInfo->Mode, GameMode::StallGame);
    ASSERT_TRUE(GameBoard::Ins->gameInfo->StallDeskInfo);
    EXPECT_EQ(GameBoard::Ins->gameInfo->StallDeskInfo->id, 1);
    EXPECT_TRUE(Sees("Stall 12, desk 1"));
    EXPECT_EQ(server.Count("Stall.enterStall"), 1);
    EXPECT_TRUE(UI::StallMainBoard::ins) << "leaving the table goes back to the stall";
}

TEST_F(StallDeskTest, TheDialogsOfTheTermsArePicturedUprightAndOnTv) {
    // Four rounds, each language upright and on TV. The client is closed and opened for each,
    // because the layout and the language are chosen as it opens.
    for (const auto& [language, tv] : {std::pair("en", false), {"en", true}, {"zh", false}, {"zh", true}}) {
        SCOPED_TRACE((language + QString(tv ? " tv" : " upright")).toStdString());
        Quit();
        Open({.options = {.tv = tv, .server = server.Url()}, .language = language});
        WaitForMainMenu();
        Client::Ins->Player->Me.Coin->SetAmount(5000, false);
        SitAtStall(StallDesk(GameState::Prepare, MyID, 0));
        Advance(1);
        Snapshot("stalls", "stake");
        // The answer has to be there before the stake is confirmed, since the next dialog waits
        // for it. The clock's answer below is scripted for the same reason.
        server.Answer("Stall.selectStallDeskCoin", JObject{{"coin", 500}});
        Click("stake500");
        Click("confirmStake");
        Settle();
        Advance(1);
        Snapshot("stalls", "clock");
        server.Answer(
            "Stall.editStallDeskRule",
            JObject{
                {"mode", JObject{{"totalTime", 1200}, {"stepTime", 90}, {"countDown", 30}, {"stepAdd", 0}}}});
        Click("confirmRules");
        Settle();
        Advance(1);
        Snapshot("stalls", "terms");
    }
}

TEST_F(StallDeskTest, BrokenPushesAndRepliesOfTheStallsLeaveTheClientRunning) {
    const JObject desk = StallDesk(GameState::Playing);
    const JObject member{{"id", OppID},       {"name", "Bo"}, {"duty", 1},  {"offlineTime", 0},
                         {"accountState", 0}, {"state", 2},   {"deskID", 1}};
    const JObject row{{"id", 12}, {"ownerName", "Bo"}, {"title", "Oak"}, {"online", 2}, {"owner", OppID}};
    const auto inStall = [this, desk] {
        if (UI::MainBoard::Group)
            UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
        // Made anew for each case and entered again. That brings back the desk and the member
        // which an earlier case may have removed or spoiled.
        JObject entered = EnteredStall(desk);
        // The opponent is added to the members because the feeds about rights and bans act on that
        // one. The array taken out is the one inside the object, so adding to it changes the
        // reply.
        entered["member"].AsArray().Add(JObject{{"id", OppID},
                                                {"name", "Bo"},
                                                {"duty", 1},
                                                {"offlineTime", 0},
                                                {"accountState", 0},
                                                {"state", 0}});
        server.Answer("Stall.enterStall", entered);
        Client::Ins->stall->enterStall(12, {});
        Settle();
    };
    // These look things up when a case runs and not when the table is built. Entering the stall
    // again makes new entries, and a pointer kept from before would belong to the old ones.
    const auto stalls = [] { return Client::Ins->stall; };
    const auto firstDesk = [] { return Client::Ins->stall->deskDic.Find(1); };
    const auto firstMember = [] { return Client::Ins->stall->MemberInfos.Find(OppID); };
    const std::vector<Feed> feeds{
        {"Stall.OnMemberEnter", {{"id", 12}, {"online", 3}}, {}, inStall},
        {"Stall.OnMemberLeave", {{"id", 12}, {"online", 1}}, {}, inStall},
        {"Stall.OnMemberChange", member, {}, inStall},
        {"Stall.OnStallDesk", {{"desk", JArray{desk}}}, {}, inStall},
        {"Stall.OnEditStallDeskRule", desk, {}, inStall},
        {"Stall.queryStall",
         {{"me", JArray{row}},
          {"hot", JArray{row}},
          {"favorites", JArray{row}},
          {"delete", JArray{JObject{{"id", 3}}}}},
         [stalls] { stalls()->Query(); },
         inStall},
        {"Stall.enterStall", EnteredStall(desk), [stalls] { stalls()->enterStall(12); }, inStall},
        {"Stall.createStall",
         {{"rewards", JArray{JObject{{"id", 1}, {"amount", 10}}}}, {"stall", row}},
         [stalls] { stalls()->CreateMyStall("Oak"); },
         inStall},
        {"Stall.joinStall", row, [stalls] { stalls()->JoinMyStall("12"); }, inStall},
        {"Stall.favoritesStall",
         {{"state", true}, {"id", 12}},
         [stalls] { stalls()->StallCollection(12); },
         inStall},
        {"Stall.deleteStall", {{"id", 12}}, [stalls] { stalls()->DeleteStall(12); }, inStall},
        {"Stall.buyStallDesk",
         {{"desk", JObject{{"2", desk}}}, {"rewards", JArray{JObject{{"id", 1}, {"amount", 10}}}}},
         [stalls] { stalls()->BuyStallDesk(12, 1, 1); },
         inStall},
        {"Stall.clearAllStallDeskDesc", desk, [stalls] { stalls()->ClearAllDeskDesc(); }, inStall, true},
        {"Stall.changeStallNotice",
         {{"notice", "n"}},
         [stalls] { stalls()->Info->ChangeStallNotice("n"); },
         inStall},
        {"Stall.changeStallName",
         {{"title", "t"}},
         [stalls] { stalls()->Info->ChangeStallName("t"); },
         inStall},
        {"Stall.enterStallDesk", desk, [firstDesk] { firstDesk()->JoinDesk(std::nullopt); }, inStall},
        {"Stall.changeStallDeskPasswd",
         {{"passwd", "p"}},
         [firstDesk] { firstDesk()->ChangePasswd("p"); },
         inStall},
        {"Stall.editStallDeskRule",
         {{"mode", JObject{{"totalTime", 600}, {"stepTime", 60}, {"countDown", 10}, {"stepAdd", 0}}}},
         [firstDesk] { firstDesk()->EditStallDeskRule(600, 60, 10); },
         inStall},
        {"Stall.startStallDesk", {{"ready", true}}, [firstDesk] { firstDesk()->StartStallDesk(); }, inStall},
        {"Stall.enterStallDeskWatch", desk, [firstDesk] { firstDesk()->enterStallDeskWatch(); }, inStall},
        {"Stall.setStallMemberAuthor",
         {{"duty", 9}},
         [firstMember] { firstMember()->SetStallMemberAuthor(true); },
         inStall},
        {"Stall.setStallMemberForbid",
         {{"accountState", 1}},
         [firstMember] { firstMember()->SetStallMemberForbid(true); },
         inStall},
        {"Stall.setStallMemberBlack",
         {{"accountState", 2}},
         [firstMember] { firstMember()->SetStallMemberBlack(true); },
         inStall},
    };
    EXPECT_GT(FeedEachBroken(feeds), 400);
    // And the stall still works.
    inStall();
    // The feeds told of other desks too, such as one bought under the number 2. Entering the stall
    // again must leave just the desk of the last reply.
    EXPECT_EQ(Client::Ins->stall->deskDic.Count(), 1);
}

TEST_F(OnlineDeskTest, BrokenRepliesOfTheActivitiesAndTheChannelLeaveTheClientRunning) {
    for (const char* excused :
         {"Download Texture Fail", "calls itself", "which is no id", "not exists", "is not on the web"})
        AllowLoggedError(excused);
    // Does nothing, but being there it keeps FeedEachBroken from sitting down at a desk before
    // each case.
    const auto menu = [] {};
    const JObject activity{{"_id", 4},
                           {"sortId", 1},
                           {"version", 2},
                           {"beginTime", 0},
                           {"endTime", 0},
                           {"gotoType", 1},
                           {"gotoViewName", "VipDialog"},
                           {"image", "http://127.0.0.1:1/a.png"}};
    // Read once before the feeding, so that the reward's amount of 700 and the new total in the
    // same reply agree with each other.
    const int coins = Client::Ins->Bag->AcquireItemInfo(int(ItemType::Coin))->Amount;
    const std::vector<Feed> feeds{
        {"Activity.Query", {{"4", activity}}, [] { Client::Ins->Activity->QueryActivity({}); }, menu},
        {"Brako.GetReward",
         {{"amount", 700}, {"coin", JObject{{"id", int(ItemType::Coin)}, {"amount", coins + 700}}}},
         [] { Client::Ins->Brako->GetReward({}); },
         menu},
    };
    // The activity is an object of 8 members under one key: 3 + 10 + 8 * 4 = 45 cases. The reward
    // has two members, one of them an object of two: 3 + 20 + 8 = 31. Together they make 76.
    EXPECT_GT(FeedEachBroken(feeds), 60);
    EXPECT_GT(server.Count("Activity.Query"), 30);
    EXPECT_GT(server.Count("Brako.GetReward"), 20);
    // Whatever came, every activity held is one that could be read, under its own id.
    for (const GameClient::ActivityInfo* held : Client::Ins->Activity->GetAllActivityies())
        EXPECT_EQ(Client::Ins->Activity->Item(held->ID), held);
}

} // namespace
