#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "game/model/DeskInfo.h"
#include "journeys/TableJourney.h"
#include "table/screens/GameBoard.h"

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

class OnlineJourney : public Testing::TableJourney {
protected:
    ~OnlineJourney() override { Quit(); }

    /// Asks our server and returns the answer's desk object; fails the test on an error.
    JObject Ask(const QString& action, const std::optional<JObject>& param = std::nullopt) {
        std::optional<RPCResp> answer;
        const auto done = [&](const RPCResp& resp) { answer = resp; };
        if (param)
            Client::Ins->Network->Req(action, *param, {this, done}, {.block = false});
        else
            Client::Ins->Network->Req(action, std::nullopt, {this, done}, {.block = false});
        WaitUntil([&] { return answer.has_value(); });
        if (!answer->Success())
            throw std::runtime_error((action + " was refused: " + answer->Error.value_or("")).toStdString());
        return answer->Ret.OptObject();
    }

    /// The moves the server's desk holds, in order.
    std::vector<int> ServerMoves() {
        return DeskInfo(Ask("Desk.Resume")).moveList.value_or(std::vector<int>());
    }

    static std::vector<int> ClientMoves() {
        const std::vector<int>& played = Chess().Pos.mvList;
        return {played.begin() + 1, played.end()};
    }
};

TEST_F(OnlineJourney, AtADeskOfOurServerTheRobotSitsDownAndBothSidesKeepOneGame) {
    Begin({.language = "en"});
    const JObject joined = Ask("Desk.Join", JObject{{"mode", int(Mode)}, {"coin", Stake}});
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
    const DeskInfo playing(Ask("Desk.Resume"));
    ASSERT_EQ(playing.state, GameState::Playing);
    ASSERT_TRUE(playing.oppPlayer && playing.oppPlayer->Robot);
    EXPECT_EQ(Chess().MyPlayer().Side, playing.myPlayer->Side);

    for (int played = 0; Chess().State == GameState::Playing && played < MaxMoves; ++played) {
        if (Chess().NowPlayer().IsMe())
            PlayMove(BestMove(3));
        // The robot's move is asked of this client's engine, and comes back as the server's push.
        WaitUntil([] { return Chess().State != GameState::Playing || Chess().NowPlayer().IsMe(); });
        WaitForTurn();
        ASSERT_EQ(ClientMoves(), ServerMoves()) << "after " << played + 1 << " moves of this player";
        ASSERT_TRUE(BoardMatchesPosition());
    }
    // The server waits 15 s for the client's answer before it picks a move of its own, and counts each
    // move in whole seconds, rounded up: the robot's total stays under that only when this client
    // answered every time.
    const DeskInfo after(Ask("Desk.Resume"));
    ASSERT_TRUE(after.oppPlayer);
    EXPECT_LT(after.oppPlayer->TimeUsed, Chess().TotalMoves() / 2 + 14);

    // A game still running is given up by the menu; either way both halves end it alike.
    if (Chess().State == GameState::Playing) {
        Choose("menu");
        Choose("giveUp");
        WaitFor("confirm");
        Choose("confirm");
        WaitUntil([] { return Chess().State == GameState::End; });
        EXPECT_EQ(Chess().Result, GameResult::GiveUp);
        EXPECT_EQ(Chess().WinSide, after.oppPlayer->Side);
    }
    const DeskInfo ended(Ask("Desk.Resume"));
    EXPECT_EQ(ended.state, GameState::End);
    EXPECT_EQ(ended.result, Chess().Result);
    EXPECT_EQ(ended.winner, Chess().WinSide);
    EXPECT_EQ(ended.moveList, std::optional(ClientMoves()));
    Advance(1);
    Snapshot("online", "ended-at-server");
}

} // namespace
