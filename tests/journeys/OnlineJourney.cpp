#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/DataModule.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "game/model/DeskInfo.h"
#include "journeys/SocketPlayer.h"
#include "journeys/TableJourney.h"
#include "online/screens/ChooseFieldDialog.h"
#include "server/model/Rules.h"
#include "social/model/PlayerModule.h"
#include "support/Items.h"
#include "table/model/CoinFields.h"
#include "table/screens/GameBoard.h"

#include <limits>

namespace {

using namespace Game;
using GameClient::Client;
using Tessel::RPC::RPCResp;
using UI::GameBoard;

/// The smallest field of the 5-minute coins mode, which a new player's coins reach.
constexpr OnlineGameMode Mode = OnlineGameMode::Normal5;
constexpr int Stake = 200;
/// Enough for the game to show that both halves keep to one position; a mate is welcome earlier.
constexpr int MaxMoves = 16;
/// Red mates in three when black helps: the shortest game there is.
const std::vector<int> MateLine{33956, 17203, 34180, 18232, 13701};

using Testing::SocketPlayer;

class OnlineJourney : public Testing::TableJourney {
protected:
    ~OnlineJourney() override { Quit(); }

    /// Sits down at a desk of the server together with the second player, before any robot, and starts the
    /// game with both ready.
    void SitDownWith(SocketPlayer& peer) {
        const DeskInfo desk(Ask("Desk.Join", JObject{{"mode", int(Mode)}, {"coin", Stake}}).OptObject());
        peer.Ask("Desk.Join", JObject{{"mode", int(Mode)}, {"coin", Stake}});
        GameBoard::Show(GameInfo::OnlinePvp(Mode), desk, desk.moveList);
        WaitFor("GameBoard");
        WaitUntil([] {
            return GameBoard::Ins->playerInfoItemTop->PlayerInfo &&
                   GameBoard::Ins->playerInfoItemTop->PlayerInfo->ID > 0;
        });
        ASSERT_FALSE(GameBoard::Ins->playerInfoItemTop->Robot) << "the second player sat down before a robot";
        Choose("ready");
        peer.Ask("Desk.ChangeReady", JObject{{"ready", true}});
        WaitUntil([] { return Chess().State == GameState::Playing; });
        WaitForTurn();
    }

    /// Notes what the server holds of the player before the game, and picks the field of the stake, as the
    /// lobby would, whose entry the table charges when the game begins.
    void NoteBefore() {
        scoreBefore = ServerScore(Client::Ins->Player->Me.ID);
        UI::ChooseFieldDialog::CurField = UI::CoinFields::OfStake(Stake);
        coinsBefore = Coins() - Client::Ins->data->ModeEnterCost[UI::ChooseFieldDialog::CurField];
    }

    int scoreBefore = 0;
    int coinsBefore = 0;

    /// A game against the robot changes no score and pays only a win; the result shows just that.
    void ExpectTheResultOfAGameAgainstTheRobot() {
        const bool won = Chess().WinSide == Chess().MyPlayer().Side;
        WaitForOnlineResult();
        EXPECT_EQ(Sees("win"), won);
        EXPECT_EQ(Sees("lose"), !won);
        EXPECT_EQ(ScoreChangeShown("redPlayer"), "+0");
        EXPECT_EQ(ScoreChangeShown("blackPlayer"), "+0");
        EXPECT_EQ(ServerScore(Client::Ins->Player->Me.ID), scoreBefore);
        WaitUntil([&] { return Coins() == coinsBefore + (won ? Stake : 0); });
        EXPECT_TRUE(Sees("+" + QString::number(won ? Stake : 0)));
    }

    /// A move after which the other side can mate at once; else the one that gives the most away.
    static int HelpingMove() {
        Game::QiyoPosition pos = Chess().Pos;
        int worst = 0;
        int worstValue = std::numeric_limits<int>::max();
        for (const int mv : pos.PlayableMoves()) {
            pos.makeMove(mv);
            int best = std::numeric_limits<int>::max();
            for (const int reply : pos.PlayableMoves()) {
                pos.makeMove(reply);
                const bool mate = pos.isMate();
                // The position is scored for this player again, who is to move.
                best = std::min(best, pos.evaluate());
                pos.UndoMakeMove();
                if (mate) {
                    pos.UndoMakeMove();
                    return mv;
                }
            }
            pos.UndoMakeMove();
            if (best < worstValue) {
                worstValue = best;
                worst = mv;
            }
        }
        return worst;
    }

    /// Asks the other side, by the table's menu, to take back this player's move.
    static void AskForUndo() {
        Choose("menu");
        Choose("undoAtDesk");
        WaitFor("confirm");
        Choose("confirm");
    }
};

TEST_F(OnlineJourney, AtADeskOfOurServerTheRobotSitsDownAndBothSidesKeepOneGame) {
    Begin({.language = "en"});
    NoteBefore();
    const JObject joined = Ask("Desk.Join", JObject{{"mode", int(Mode)}, {"coin", Stake}}).OptObject();
    const DeskInfo desk(joined);
    ASSERT_EQ(desk.state, GameState::Prepare);
    ASSERT_FALSE(desk.oppPlayer);
    GameBoard::Show(GameInfo::OnlinePvp(Mode), desk, desk.moveList);
    WaitFor("GameBoard");
    Snapshot("online", "waiting-at-server");

    // Alone for a few seconds, the player is joined by the server's robot, which is always ready; a coins
    // desk leaves it to the player to declare ready too.
    WaitUntil([] { return GameBoard::Ins->playerInfoItemTop->Robot; });
    Advance(0.5);
    Snapshot("online", "robot-seated");
    Choose("ready");
    WaitUntil([] { return !Qiyo::Ins || Chess().State == GameState::Playing; });
    ASSERT_TRUE(Qiyo::Ins) << "The table closed before the game began";
    WaitForTurn();
    const DeskInfo playing(Ask("Desk.Resume").OptObject());
    ASSERT_EQ(playing.state, GameState::Playing);
    ASSERT_TRUE(playing.oppPlayer && playing.oppPlayer->Robot);
    EXPECT_EQ(Chess().MyPlayer().Side, playing.myPlayer->Side);

    for (int played = 0; Chess().State == GameState::Playing && played < MaxMoves; ++played) {
        if (Chess().NowPlayer().IsMe())
            PlayMove(BestMove(3));
        // The server's robot thinks with the server's engine, and its move comes as the server's push.
        WaitUntil([] { return Chess().State != GameState::Playing || Chess().NowPlayer().IsMe(); });
        WaitForTurn();
        ASSERT_EQ(ClientMoves(), ServerMoves()) << "after " << played + 1 << " moves of this player";
        ASSERT_TRUE(BoardMatchesPosition());
    }
    // The robot answers at once, and each move counts in whole seconds, rounded up: its total stays within
    // a second a move, and some to spare.
    const DeskInfo after(Ask("Desk.Resume").OptObject());
    ASSERT_TRUE(after.oppPlayer);
    EXPECT_LT(after.oppPlayer->TimeUsed, Chess().TotalMoves() / 2 + 14);

    // A game still running is given up by the menu; either way both halves end it alike.
    if (Chess().State == GameState::Playing) {
        Choose("menu");
        Snapshot("online", "menu-at-desk");
        // The menu opens over its button, with at most the player's plate between.
        const QRectF menu = Testing::SceneRect(Get("menuPanel"));
        const QRectF button = Testing::SceneRect(Get("menu"));
        EXPECT_TRUE(menu.left() < button.center().x() && button.center().x() < menu.right());
        EXPECT_GT(button.top(), menu.bottom());
        EXPECT_LT(button.top() - menu.bottom(), 2 * button.height());
        Choose("giveUp");
        WaitFor("confirm");
        Choose("confirm");
        WaitUntil([] { return Chess().State == GameState::End; });
        EXPECT_EQ(Chess().Result, GameResult::GiveUp);
        EXPECT_EQ(Chess().WinSide, after.oppPlayer->Side);
    }
    const DeskInfo ended(Ask("Desk.Resume").OptObject());
    EXPECT_EQ(ended.state, GameState::End);
    EXPECT_EQ(ended.result, Chess().Result);
    EXPECT_EQ(ended.winner, Chess().WinSide);
    EXPECT_EQ(ended.moveList, std::optional(ClientMoves()));
    ExpectTheResultOfAGameAgainstTheRobot();
    Snapshot("online", "ended-at-server");
}

TEST_F(OnlineJourney, ThePlayerWhoOpensTheirPalaceIsMatedByTheRobot) {
    Begin({.language = "zh"});
    NoteBefore();
    const DeskInfo desk(Ask("Desk.Join", JObject{{"mode", int(Mode)}, {"coin", Stake}}).OptObject());
    GameBoard::Show(GameInfo::OnlinePvp(Mode), desk, desk.moveList);
    WaitFor("GameBoard");
    WaitUntil([] { return GameBoard::Ins->playerInfoItemTop->Robot; });
    Choose("ready");
    WaitUntil([] { return Chess().State == GameState::Playing; });
    WaitForTurn();
    for (int played = 0; Chess().State == GameState::Playing; ++played) {
        ASSERT_LT(played, 60) << "the robot has not mated a player who gives everything away";
        if (Chess().NowPlayer().IsMe())
            PlayMove(HelpingMove());
        WaitUntil([] { return Chess().State != GameState::Playing || Chess().NowPlayer().IsMe(); });
        WaitForTurn();
    }
    EXPECT_EQ(Chess().Result, GameResult::Mate);
    EXPECT_EQ(ClientMoves(), ServerMoves());
    ExpectTheResultOfAGameAgainstTheRobot();
    EXPECT_TRUE(Sees(Text("GAME_OVER_ITEM_ON_ENABLE_1")));
    Snapshot("online", "mated-by-robot");

    // Playing again readies the player at the same desk, where the robot is always ready.
    const int record = GameBoard::Ins->deskInfo->recordID;
    Choose("restart");
    WaitUntil(
        [&] { return Chess().State == GameState::Playing && GameBoard::Ins->deskInfo->recordID != record; });
    WaitForTurn();
    EXPECT_FALSE(Sees("OnlineGameOverDialog"));
    EXPECT_EQ(DeskInfo(Ask("Desk.Resume").OptObject()).id, desk.id);
    EXPECT_EQ(Chess().TotalMoves(), 0);
    EXPECT_TRUE(BoardMatchesPosition());
}

TEST_F(OnlineJourney, TwoPlayersTakeBackAMoveOnlyByAgreementAndAMatePaysWhatTheServerBooks) {
    Begin({.language = "en"});
    NoteBefore();
    SocketPlayer peer(GameClient::ClientConfig::LaunchValues["ServerURL"].OptString(), "second-player");
    SitDownWith(peer);
    ASSERT_EQ(Chess().MyPlayer().Side, 0) << "the desk's first player is red";

    const auto opponentPlays = [&](int mv) {
        peer.Ask("Game.AddMove", JObject{{"mv", mv}, {"result", 0}, {"v", 2}});
        WaitUntil([&] { return Chess().TotalMoves() > 0 && Chess().Pos.mvList.back() == mv; });
        WaitForTurn();
    };
    PlayMove(MateLine[0]);
    peer.Take("Game.OnAddMove");
    opponentPlays(MateLine[1]);

    // Refused, the take-back leaves the game as it was; agreed, red's move and black's reply go.
    AskForUndo();
    peer.Take("Game.OnRequestUndo");
    peer.Ask("Game.ConfirmUndo", JObject{{"agree", false}});
    WaitFor(Text(LString::QIYO_ON_REJECT_UNDO));
    EXPECT_EQ(Chess().TotalMoves(), 2);
    Snapshot("online", "undo-refused");
    Advance(3);
    AskForUndo();
    peer.Take("Game.OnRequestUndo");
    peer.Ask("Game.ConfirmUndo", JObject{{"agree", true}});
    WaitUntil([] { return Chess().TotalMoves() == 0; });
    WaitForTurn();
    EXPECT_TRUE(BoardMatchesPosition());
    EXPECT_EQ(ClientMoves(), ServerMoves());

    for (size_t i = 0; i < MateLine.size(); ++i) {
        if (i % 2 == 0) {
            PlayMove(MateLine[i]);
            peer.Take("Game.OnAddMove");
        } else {
            opponentPlays(MateLine[i]);
        }
    }
    const JObject finish = peer.Take("Game.OnFinish")["P"].AsObject();
    WaitForOnlineResult();
    EXPECT_EQ(Chess().Result, GameResult::Mate);
    EXPECT_TRUE(Sees("win"));
    EXPECT_TRUE(Sees(Text("GAME_OVER_ITEM_ON_ENABLE")));
    // The dialog shows what the server booked: the stake, and both changes of score.
    const int gain = ServerScore(Client::Ins->Player->Me.ID) - scoreBefore;
    EXPECT_GT(gain, 0);
    EXPECT_EQ(finish["scoreChange"][0].OptInt(), gain);
    EXPECT_EQ(ScoreChangeShown("redPlayer"), "+" + QString::number(gain));
    EXPECT_EQ(ScoreChangeShown("blackPlayer"), QString::number(finish["scoreChange"][1].OptInt()));
    WaitUntil([&] { return Coins() == coinsBefore + Stake; });
    EXPECT_TRUE(Sees("+" + QString::number(Stake)));
    Snapshot("online", "won-at-server");

    // Once paid, the game pays no more.
    std::optional<RPCResp> again;
    Client::Ins->Network->Req("User.GetRewardCoinNew", JObject{{"coin", Stake}},
                              {this, [&](const RPCResp& resp) { again = resp; }}, {.block = false});
    WaitUntil([&] { return again.has_value(); });
    EXPECT_FALSE(again->Success());
    AllowLoggedError(again->Error.value_or(""));
}

/// Whoever leaves a desk outside a game, the other is told why: the opponent who left, or who was not ready
/// in time and lost the seat; and a player who lost the seat is told so wherever the table leads back to.
TEST_F(OnlineJourney, EachWayOfLeavingADeskIsToldWithItsReason) {
    Begin({.language = "en"});
    const JObject join{{"mode", int(Mode)}, {"coin", Stake}};
    const DeskInfo desk(Ask("Desk.Join", join).OptObject());
    const QString url = GameClient::ClientConfig::LaunchValues["ServerURL"].OptString();
    const auto opponentSeated = [] {
        return GameBoard::Ins->playerInfoItemTop->PlayerInfo &&
               GameBoard::Ins->playerInfoItemTop->PlayerInfo->ID > 0;
    };
    {
        SocketPlayer late(url, "late-player");
        late.Ask("Desk.Join", join);
        GameBoard::Show(GameInfo::OnlinePvp(Mode), desk, desk.moveList);
        WaitFor("GameBoard");
        WaitUntil(opponentSeated);
        Choose("ready");
        // Waiting moves the clock no faster than real time, less on a busy machine: pass the time to be
        // ready at once, and the server finds the late player at its next look at the desks.
        Advance(Server::Rules::ReadySeconds + Server::Rules::GraceSeconds);
        WaitUntil([&] { return late.HasPushed("Desk.OnKickout"); });
        Advance(0.3);
        EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_PLAYER_LEAVE_LATE)));
        EXPECT_FALSE(opponentSeated());
        Snapshot("online", "opponent-not-ready");
    }
    Advance(3);
    SocketPlayer leaving(url, "leaving-player");
    leaving.Ask("Desk.Join", join);
    WaitUntil(opponentSeated);
    leaving.Ask("Desk.Leave");
    WaitUntil([&] { return !opponentSeated(); });
    Advance(0.3);
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_PLAYER_LEAVE)));
    EXPECT_FALSE(Sees(Text(LString::GAME_BOARD_ON_PLAYER_LEAVE_LATE)));

    // On TV the player is the late one, at a desk reached from the lobby.
    Begin({.options = {.tv = true}, .language = "en"});
    ChooseAndWait("onlineGame");
    Choose("fiveMinutes");
    WaitFor("field0");
    Choose("field0");
    WaitUntil([] { return GameBoard::Ins && GameBoard::Ins->deskInfo.has_value(); });
    WaitUntil([] { return GameBoard::Ins->playerInfoItemTop->Robot; });
    // As above: pass the time to be ready at once, then give the server its look at the desks.
    Advance(Server::Rules::ReadySeconds + Server::Rules::GraceSeconds);
    WaitUntil([&] { return Sees("OnlineSelectBoard"); });
    Advance(0.3);
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_KICKOUT)));
    Snapshot("online", "not-ready");
}

/// The endings of a game between two players that are not a mate, each decided by the server whatever the
/// clients say, and each shown with what the server booked.
struct Ending {
    const char* name;
    GameResult result;
    /// What the second player, black, does after red's first move; nothing for a time-out of red's.
    std::function<void(SocketPlayer&)> act;
    bool redWins;
    /// The share of the stake that red is paid, in halves.
    int halfStakes;
};

class OnlineEndingJourney : public OnlineJourney, public testing::WithParamInterface<Ending> {};

INSTANTIATE_TEST_SUITE_P(, OnlineEndingJourney,
                         testing::Values(Ending{"AgreedDraw", GameResult::Draw,
                                                [](SocketPlayer& peer) {
                                                    peer.Ask("Game.RequestDraw");
                                                    Testing::WindowTest::WaitFor("confirm");
                                                    Testing::WindowTest::Click("confirm");
                                                },
                                                false, 1},
                                         Ending{"Resignation", GameResult::GiveUp,
                                                [](SocketPlayer& peer) { peer.Ask("Game.GiveUp"); }, true, 2},
                                         Ending{"Leaving", GameResult::Leave,
                                                [](SocketPlayer& peer) { peer.Ask("Desk.Leave"); }, true, 2},
                                         Ending{"TimeOut", GameResult::Timeout, {}, false, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(OnlineEndingJourney, TheServerEndsTheGameAndTheResultShowsWhatItBooked) {
    const Ending& ending = GetParam();
    Begin({.language = "en"});
    NoteBefore();
    SocketPlayer peer(GameClient::ClientConfig::LaunchValues["ServerURL"].OptString(), "second-player");
    SitDownWith(peer);
    ASSERT_EQ(Chess().MyPlayer().Side, 0);

    if (ending.act) {
        PlayMove(MateLine[0]);
        peer.Take("Game.OnAddMove");
        ending.act(peer);
    } else {
        // Red lets its move's time run out on the server's clock.
        for (int second = 0; second < 40 && Chess().State == GameState::Playing; ++second)
            Advance(1);
    }
    const JObject finish = peer.Take("Game.OnFinish")["P"].AsObject();
    EXPECT_EQ(finish["result"].OptInt(), int(ending.result));
    WaitForOnlineResult();
    EXPECT_EQ(Chess().Result, ending.result);
    EXPECT_EQ(Sees("win"), ending.redWins);
    EXPECT_EQ(Sees("draw"), ending.result == GameResult::Draw);
    EXPECT_EQ(ServerScore(Client::Ins->Player->Me.ID) - scoreBefore, finish["scoreChange"][0].OptInt());
    WaitUntil([&] { return Coins() == coinsBefore + ending.halfStakes * Stake / 2; });
    Snapshot("online", QString("ended-") + ending.name);
}

} // namespace
