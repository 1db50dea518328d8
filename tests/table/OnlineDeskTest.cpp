#include "client/core/Client.h"
#include "client/core/DataModule.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "game/model/DeskInfo.h"
#include "journeys/TableJourney.h"
#include "online/screens/ChooseFieldDialog.h"
#include "online/screens/OnlineSelectBoard.h"
#include "social/model/PlayerModule.h"
#include "support/ScriptedServer.h"
#include "table/screens/GameBoard.h"
#include "table/screens/WatchBoard.h"

namespace {

using namespace Game;
using GameClient::Client;
using Tessel::RPC::RPCResp;
using UI::GameBoard;

constexpr int MyID = 7;
constexpr int OppID = 8;
// Red plays the shortest line to mate that black helps along: red's 3rd move mates.
const std::vector<int> MateLine{33956, 17203, 34180, 18232, 13701};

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

JObject Desk(GameState state, const std::vector<int>& moves = {}, bool withOpponent = true) {
    JObject desk{{"id", 11},
                 {"state", int(state)},
                 {"mode", int(OnlineGameMode::Normal10)},
                 {"watcher", 2},
                 {"myPlayer", Seat(MyID, 0, state == GameState::Playing)},
                 {"moveList", JArray::From(moves)}};
    if (withOpponent)
        desk["oppPlayer"] = Seat(OppID, 1, state == GameState::Playing);
    return desk;
}

/// The table at a desk of a server that the test scripts, after a real login over a real socket.
class OnlineDeskTest : public Testing::TableJourney {
protected:
    void SetUp() override {
        for (const char* action : {"User.Login", "User.Online", "User.Reconnect"})
            server.Answer(action, JObject{{"token", "T0KEN"}, {"id", MyID}, {"name", "Ann"}});
        server.Answer("Desk.ChangeReady");
        server.Answer("Desk.Leave");
        Open({.options = {.server = server.Url()}, .language = "en"});
        WaitForMainMenu();
        Qiyo::EvtGameEnd.Register({this, [this](const QList<int>& scores) { scoreChanges.append(scores); }});
    }
    ~OnlineDeskTest() override { Quit(); }

    /// Opens the table at that desk, or sets the open one up again with it.
    void Sit(const JObject& desk) {
        std::shared_ptr<GameInfo> info = GameInfo::OnlinePvp(OnlineGameMode::Normal10);
        if (GameBoard::Group) {
            UI::ModMenu::Ins->BackTo(GameBoard::Group);
            Qiyo::GameInfo = info;
            GameBoard::Ins->RefreshDialog(info, DeskInfo(desk), std::nullopt);
        } else {
            GameBoard::Show(info, DeskInfo(desk), std::nullopt);
        }
        WaitFor("GameBoard");
        Settle();
        Advance(0.8);
    }

    /// Returns once the client has taken in all that the server sent before, and answered it.
    void Settle() {
        bool answered = false;
        server.Answer("Test.Settle");
        Client::Ins->Network->Req("Test.Settle", std::nullopt,
                                  {this, [&](const RPCResp&) { answered = true; }}, {.block = false});
        WaitUntil([&] { return answered; });
    }

    void Push(const QString& action, const JToken& param = JObject()) {
        JObject frame{{"T", "Push"}, {"ID", 0}, {"A", action}};
        if (!param.IsNone())
            frame["P"] = param;
        server.Send(frame);
        Settle();
    }

    /// The answer to a call of the server's own, by its number.
    std::optional<JObject> Call(const QString& action, const JObject& param) {
        const int id = ++callID;
        server.Send(JObject{{"T", "Req"}, {"ID", id}, {"A", action}, {"P", param}});
        Settle();
        for (const JObject& frame : server.Frames("Resp"))
            if (frame["ID"].OptInt() == id)
                return frame;
        return std::nullopt;
    }

    /// The opponent's move, as the server tells it, and the board still again.
    void OpponentMoves(int mv, int timeUsed = 3) {
        Push("Game.OnAddMove", JObject{{"mv", mv}, {"timeUsed", timeUsed}});
        WaitForTurn();
    }

    /// The last request of that action, as sent.
    JObject LastSent(const QString& action) const {
        const std::vector<JObject> frames = server.Frames(action);
        return frames.empty() ? JObject() : frames.back()["P"].OptObject();
    }

    Testing::ScriptedServer server;
    QList<QList<int>> scoreChanges;
    int callID = 100;

    /// Feeds each push and reply as it should be and broken in every way, each on a screen of its own;
    /// returns how many cases there were.
    int FeedEachBroken(const std::vector<struct Feed>& feeds);
};

TEST_F(OnlineDeskTest, AGameByMovesAndPushesEndsInMateWithTheScoresOfTheServer) {
    Sit(Desk(GameState::Playing));
    Snapshot("online", "playing");
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_UI_SHOW) + "2"));
    server.Answer("Game.AddMove", JObject{{"timeUsed", 4}});

    for (size_t i = 0; i < MateLine.size(); ++i) {
        if (i % 2 == 0) {
            PlayMove(MateLine[i]);
            EXPECT_EQ(LastSent("Game.AddMove")["mv"].OptInt(), MateLine[i]);
            // The server's total counts the move, and the motion adds nothing to it.
            EXPECT_EQ(Chess().Players[0]->Timer.TotalTimeUsed, 4);
        } else {
            OpponentMoves(MateLine[i], 3 + int(i));
            EXPECT_EQ(Chess().Players[1]->Timer.TotalTimeUsed, 3 + int(i));
        }
        EXPECT_EQ(Chess().TotalMoves(), int(i) + 1);
        EXPECT_TRUE(BoardMatchesPosition());
    }
    EXPECT_EQ(server.Count("Game.AddMove"), 3);
    EXPECT_EQ(LastSent("Game.AddMove").ToString(),
              JObject({{"mv", MateLine.back()}, {"result", int(GameResult::Mate)}, {"v", 2}}).ToString());
    EXPECT_TRUE(scoreChanges.isEmpty()) << "the server, not the board, ends a desk's game";

    Push("Game.OnFinish",
         JObject{{"result", int(GameResult::Mate)}, {"winner", 0}, {"scoreChange", JArray{12, -12}}});
    EXPECT_EQ(Chess().State, GameState::End);
    EXPECT_EQ(Chess().WinSide, 0);
    ASSERT_EQ(scoreChanges.size(), 1);
    EXPECT_EQ(scoreChanges[0], (QList<int>{12, -12}));
    Snapshot("online", "mate");
}

TEST_F(OnlineDeskTest, ARefusedMoveGivesWayToTheServersPositionBehindAFade) {
    Sit(Desk(GameState::Playing));
    server.Refuse("Game.AddMove", "Not your turn");
    server.Answer("Desk.Resume", Desk(GameState::Playing, {MateLine[0], MateLine[1]}));
    AllowLoggedError("Not your turn");

    PlayMove(QiyoUtil::MOVE(170, 167));
    WaitUntil([this] { return server.Count("Desk.Resume") == 1; });
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_EQ(Chess().Pos.mvList.back(), MateLine[1]);
    EXPECT_TRUE(BoardMatchesPosition());
    EXPECT_EQ(Chess().NowSide(), 0) << "red moves again";
    EXPECT_FALSE(Chess().Busy);
}

TEST_F(OnlineDeskTest, WhatTheServerSaysDuringAMotionOrAFadeIsKeptInOrder) {
    Sit(Desk(GameState::Playing));
    const auto sendMove = [this](int mv) {
        ClickSquare(QiyoUtil::SRC(mv));
        Advance(0.1);
        ClickSquare(QiyoUtil::DST(mv));
        WaitUntil([&] { return server.Count("Game.AddMove") > 0; });
        return server.Frames("Game.AddMove").back();
    };
    const auto push = [](const QString& action, const JObject& param) {
        return JObject{{"T", "Push"}, {"ID", 0}, {"A", action}, {"P", param}};
    };

    // A push that comes behind the desk the server resumed, before the screen is dark, follows that desk.
    server.Refuse("Game.AddMove", "Not your turn");
    AllowLoggedError("Not your turn");
    server.Ignore("Desk.Resume");
    sendMove(MateLine[0]);
    WaitUntil([this] { return server.Count("Desk.Resume") == 1; });
    server.Reply(server.Frames("Desk.Resume")[0], Desk(GameState::Playing, {MateLine[0]}));
    server.Send(push("Game.OnAddMove", {{"mv", MateLine[1]}, {"timeUsed", 2}}));
    Settle();
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_TRUE(BoardMatchesPosition());

    // The end of the game that comes while the own move is still in motion is not undone by that motion.
    server.Ignore("Game.AddMove");
    const JObject request = sendMove(MateLine[2]);
    server.Reply(request, JObject{{"timeUsed", 6}});
    server.Send(push("Game.OnFinish",
                     {{"result", int(GameResult::GiveUp)}, {"winner", 0}, {"scoreChange", JArray{3, -3}}}));
    Settle();
    EXPECT_TRUE(Chess().Busy) << "the move is still in motion";
    WaitForTurn();
    EXPECT_EQ(Chess().State, GameState::End);
    EXPECT_EQ(Chess().Result, GameResult::GiveUp);
    EXPECT_EQ(Chess().WinSide, 0);
    EXPECT_TRUE(BoardMatchesPosition());
}

TEST_F(OnlineDeskTest, AnOfferToTakeBackIsAnsweredAndOnlyTheServersUndoTakesMovesBack) {
    Sit(Desk(GameState::Playing, {MateLine[0]}));
    for (const bool agree : {true, false}) {
        Push("Game.OnRequestUndo");
        WaitFor("confirm");
        EXPECT_TRUE(Sees(Text(LString::QIYO_ON_REQUEST_UNDO)));
        Snapshot("online", "undo-offer");
        Click(agree ? "confirm" : "cancel");
        Settle();
        EXPECT_EQ(LastSent("Game.ConfirmUndo").ToString(), JObject({{"agree", agree}}).ToString());
        EXPECT_EQ(Chess().TotalMoves(), 1) << "nothing changes before the server says so";
    }
    Push("Game.OnRejectUndo");
    EXPECT_TRUE(Sees(Text(LString::QIYO_ON_REJECT_UNDO)));

    // A take-back told during the motion of the move before it is kept until the board is still.
    server.Send(JObject{{"T", "Push"},
                        {"ID", 0},
                        {"A", "Game.OnAddMove"},
                        {"P", JObject{{"mv", MateLine[1]}, {"timeUsed", 2}}}});
    server.Send(JObject{{"T", "Push"}, {"ID", 0}, {"A", "Game.OnUndo"}, {"P", JObject{{"side", 1}}}});
    Settle();
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 1);
    EXPECT_TRUE(BoardMatchesPosition());

    Push("Game.OnUndo", JObject{{"side", 0}});
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 0) << "red takes back its move while black is to move";
    EXPECT_TRUE(BoardMatchesPosition());
}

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
    EXPECT_EQ(LastSent("Game.ConfirmDraw").ToString(), JObject({{"agree", true}}).ToString());
    EXPECT_EQ(Chess().State, GameState::Playing);

    Push("Game.OnFinish", JObject{{"result", int(GameResult::Draw)}, {"scoreChange", JArray{0, 0}}});
    EXPECT_EQ(Chess().State, GameState::End);
    EXPECT_EQ(Chess().WinSide, -1) << "no winner given is none";
    EXPECT_EQ(scoreChanges.size(), 1);
}

TEST_F(OnlineDeskTest, AMoveWhoseLineIsCutGoesOnFromTheServersPositionWithNothingLostOrTwice) {
    Sit(Desk(GameState::Playing));
    server.Ignore("Game.AddMove");
    AllowLoggedError(Tessel::RPC::WsClient::ERR_OFFLINE);
    ClickSquare(QiyoUtil::SRC(MateLine[0]));
    Advance(0.1);
    ClickSquare(QiyoUtil::DST(MateLine[0]));
    WaitUntil([this] { return server.Count("Game.AddMove") == 1; });
    EXPECT_TRUE(Chess().Busy) << "the board waits for the server";

    // The server took the move and black answered, while this client was away.
    server.Answer("Desk.Resume", Desk(GameState::Playing, {MateLine[0], MateLine[1]}));
    server.Drop();
    WaitUntil([this] { return server.Count("Desk.Resume") == 1; });
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_TRUE(BoardMatchesPosition());
    EXPECT_FALSE(Chess().Busy);

    server.Answer("Game.AddMove", JObject{{"timeUsed", 9}});
    PlayMove(MateLine[2]);
    EXPECT_EQ(Chess().TotalMoves(), 3);
    EXPECT_EQ(server.Count("Game.AddMove"), 2);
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
    EXPECT_TRUE(Client::Ins->Network->Ws.IsConnected());
    EXPECT_FALSE(Chess().Busy);
    EXPECT_EQ(Chess().TotalMoves(), 1);
    EXPECT_TRUE(BoardMatchesPosition());
}

TEST_F(OnlineDeskTest, TheServersEngineRequestIsAnsweredFromThePositionWithoutTouchingIt) {
    Sit(Desk(GameState::Playing, {MateLine[0]}));
    const std::optional<JObject> wrongSide = Call("Game.RequestAIMove", {{"side", 0}, {"depth", 2}});
    ASSERT_TRUE(wrongSide);
    EXPECT_EQ((*wrongSide)["E"].OptString(), Text(LString::QIYO_REQUESTAI_MOVE));

    const std::optional<JObject> answer = Call("Game.RequestAIMove", {{"side", 1}, {"depth", 2}});
    ASSERT_TRUE(answer);
    const int mv = (*answer)["P"]["mv"].OptInt();
    EXPECT_TRUE(Chess().Pos.legalMove(mv));
    EXPECT_EQ((*answer)["P"]["result"].OptInt(-1), int(GameResult::None));
    EXPECT_EQ(Chess().TotalMoves(), 1);
    EXPECT_TRUE(BoardMatchesPosition());

    // Mated, black has nothing to give.
    Push("Game.OnAddMove", JObject{{"mv", MateLine[1]}, {"timeUsed", 1}});
    WaitForTurn();
    server.Answer("Game.AddMove", JObject{{"timeUsed", 1}});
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
    Sit(Desk(GameState::Prepare, {}, false));
    Snapshot("online", "matching");
    EXPECT_TRUE(Sees("deskPanel"));
    EXPECT_TRUE(Sees("matchingNote"));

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
    EXPECT_EQ(GameBoard::Ins->deskInfo->recordID, 77);
    EXPECT_EQ(Chess().State, GameState::Playing);
    Snapshot("online", "started-black");

    OpponentMoves(MateLine[0]);
    EXPECT_TRUE(BoardMatchesPosition());
}

TEST_F(OnlineDeskTest, TheStartChargesARankDesksCostEvenDownToNothingAndAFriendDeskNothing) {
    const int cost = Client::Ins->data->RankModeCost;
    // A coins desk pays the entry of the field chosen in the lobby.
    UI::ChooseFieldDialog::CurField = 0;
    const int entry = Client::Ins->data->ModeEnterCost[0];
    GameClient::ItemInfo& coins = *Client::Ins->Player->Me.Coin;
    for (const auto& [mode, before, after] : {std::tuple(OnlineGameMode::Rank, cost, 0),
                                              {OnlineGameMode::Rank, cost + 5, 5},
                                              {OnlineGameMode::Friend, cost, cost},
                                              {OnlineGameMode::Normal10, cost, cost - entry}}) {
        JObject desk = Desk(GameState::Prepare);
        desk["mode"] = int(mode);
        coins.SetAmount(before, false);
        if (GameBoard::Group)
            UI::ModMenu::Ins->BackTo(GameBoard::Group);
        std::shared_ptr<GameInfo> info = GameInfo::OnlinePvp(mode);
        if (GameBoard::Ins)
            GameBoard::Ins->RefreshDialog(info, DeskInfo(desk), std::nullopt);
        else
            GameBoard::Show(info, DeskInfo(desk), std::nullopt);
        Qiyo::GameInfo = info;
        Settle();
        Push("Desk.OnStart", JObject{{"side", 0}, {"recordID", 1}});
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
    EXPECT_EQ(LastSent("Desk.SendChatPreset").ToString(), JObject({{"id", 2}}).ToString());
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
    EXPECT_FALSE(GameBoard::Ins->isShowDialog);
    Click("back");
    WaitFor("confirm");
    Click("confirm");
    Settle();
    EXPECT_EQ(server.Count("Desk.Leave"), 1);
    WaitUntil([] { return GameBoard::Ins == nullptr; });
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Game.OnAddMove"));
    EXPECT_FALSE(Client::Ins->Network->Ws.Router.Get("Desk.OnStart"));
}

/// Every push and reply of the desk, with each member dropped, of another kind and out of range. None may
/// bring the client down; what cannot be read is logged and left.
struct Feed {
    QString action;
    JObject good;
    /// A reply rather than a push: the request that the client is made to send.
    std::function<void()> ask = {};
    /// The screen that takes it; the table at a running desk when none is given.
    std::function<void()> open = {};
    /// The reply is a list of such objects.
    bool listed = false;
};

int OnlineDeskTest::FeedEachBroken(const std::vector<Feed>& feeds) {
    for (const char* excused :
         {"RPC处理发生异常", "参数只能是整数或url", "is not legal here", "cannot be read", "scoreChange",
          "No such action", "has no seat", "Desk.ChangeDesk", "Game.AddMove", "Desk.Resume", "Not a desk",
          "A live desk without"})
        AllowLoggedError(excused);
    const std::vector<JToken> strangers{JToken(nullptr), "x",  true,      1.5,      -1,
                                        65536,           1e12, JArray{1}, JObject{}};

    // Each feed as it should be, without each member, and with each member replaced by each stranger; the
    // members of an object inside likewise.
    const auto innerChanges = [](const JObject& good) {
        std::vector<JObject> list;
        for (const QString& key : good.Keys()) {
            for (const JToken& stranger : {JToken(), JToken("x"), JToken(-1), JToken(1e12)}) {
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
    const auto variants = [&](const JObject& good) {
        std::vector<JToken> list{good, JToken(), JArray()};
        for (const JObject& change : changes(good))
            list.push_back(change);
        return list;
    };

    int fed = 0;
    for (const Feed& feed : feeds) {
        for (const JToken& param : variants(feed.good)) {
            SCOPED_TRACE((feed.action + " " + param.ToString()).toStdString());
            // Each case on a fresh desk, so that a move or a start that one case made does not hide the next.
            if (feed.open)
                feed.open();
            else
                Sit(Desk(GameState::Playing));
            if (feed.ask) {
                server.Answer(feed.action, feed.listed ? JToken(JArray{param}) : param);
                feed.ask();
                Settle();
                Advance(1);
                Settle();
                // Every third change of desk of a day brings an advert.
                if (Sees("leave"))
                    Click("leave");
            } else if (feed.action == "Game.RequestAIMove") {
                server.Send(JObject{{"T", "Req"}, {"ID", ++callID}, {"A", feed.action}, {"P", param}});
                Settle();
            } else {
                Push(feed.action, param);
            }
            if (Qiyo::Ins)
                WaitForTurn();
            ++fed;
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
    EXPECT_GT(fed, 200);
    // And the table still plays.
    Advance(1);
    Sit(Desk(GameState::Playing));
    server.Answer("Game.AddMove", JObject{{"timeUsed", 1}});
    PlayMove(MateLine[0]);
    EXPECT_EQ(Chess().TotalMoves(), 1);
    EXPECT_TRUE(BoardMatchesPosition());
}

TEST_F(OnlineDeskTest, BrokenPushesAndRepliesOfTheLobbyAndTheWatchBoardLeaveTheClientRunning) {
    // The lobby and the spectator's board, with no table open: in a game the player never sees them.
    const auto alone = [] {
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
        WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
        if (UI::OnlineSelectBoard::Group && Sees("refresh")) {
            Click("refresh");
            return;
        }
        UI::OnlineSelectBoard::Show();
        Settle();
        Click("watchTab");
    };
    const auto enterWatch = [this, watchList] {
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

} // namespace
