/*
 * A SocketPlayer plays red against the server's robot while the client under test watches the same
 * desk, once by touch and once as a TV. The socket side has to join, get an opponent and start the
 * game before the client opens the lobby, which then has a live desk to list. From there each step
 * on one side is checked on the other: moves, chat and the number of spectators.
 */
#include "client/core/Client.h"
#include "framework/text/LString.h"
#include "journeys/SocketPlayer.h"
#include "journeys/TableJourney.h"
#include "server/EmbeddedServer.h"
#include "table/screens/WatchBoard.h"

#include <QTemporaryDir>

namespace {

using namespace Game;
using UI::WatchBoard;

class SpectatorJourney : public Testing::TableJourney, public testing::WithParamInterface<bool> {
protected:
    // Quits before the members go, so the server's folder still exists while the client shuts
    // down.
    ~SpectatorJourney() override { Quit(); }

    static std::vector<int> WatchedMoves() {
        const std::vector<int>& played = Chess().Pos.mvList;
        // Skips the first entry, which is not a move of the game; the list therefore has to hold
        // at least that one entry.
        return {played.begin() + 1, played.end()};
    }
    static std::vector<int> MovesOf(const JToken& desk) {
        std::vector<int> moves;
        const JArray list = desk["moveList"].OptArray();
        for (int i = 0; i < list.Count(); ++i)
            moves.push_back(list[i].OptInt());
        return moves;
    }

    QTemporaryDir serverFolder;
};

TEST_P(SpectatorJourney, ASpectatorOpensALiveDeskFromTheLobbySeesItsMovesChatsAndLeaves) {
    Server::EmbeddedServer server(serverFolder.path());
    Testing::SocketPlayer player(server.SocketUrl(), "the-other-device");
    const int desk =
        player.Ask("Desk.Join", {{"mode", int(OnlineGameMode::Normal5)}, {"coin", 200}})["id"].OptInt();
    // Alone for a few seconds, the player gets the server's robot, which is always ready.
    WaitUntil([&] { return !player.Pushed("Desk.OnPlayerJoin").empty(); });
    player.Ask("Desk.ChangeReady", {{"ready", true}});
    // The start is awaited too, as being ready does not yet mean that the game runs.
    WaitUntil([&] { return !player.Pushed("Desk.OnStart").empty(); });

    Begin({.options = {.tv = GetParam(), .server = server.SocketUrl(), .services = server.ServicesUrl()},
           .language = "en"});
    ChooseAndWait("onlineGame");
    ChooseAndWait("watchTab");
    EXPECT_TRUE(Sees(Text(LString::WATCH_LIST_ITEM_SET_DATA_1).replace("{0}", "0")));
    Snapshot("watch", "lobby-live");
    ChooseAndWait("liveDesk");
    WaitFor("chatInput");
    ASSERT_TRUE(WatchBoard::Ins);
    EXPECT_EQ(WatchBoard::Ins->deskInfo->id, desk);
    EXPECT_EQ(Chess().State, GameState::Playing);
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_UI_SHOW) + "1"));

    // The player moves red by the socket, and the server answers for the robot at once. Both moves arrive
    // on the watched board.
    for (int round = 1; round <= 3; ++round) {
        // Red is side 0. Each round adds a move of both sides, so it has to be red's turn again at
        // the top of the loop.
        ASSERT_EQ(Chess().NowSide(), 0);
        player.Ask("Game.AddMove", {{"mv", BestMove(2)}, {"result", 0}, {"v", 2}});
        // Two moves per round: after round 2 the watched board must hold four.
        WaitUntil([&] { return int(WatchedMoves().size()) == 2 * round; });
        WaitForTurn();
        // The count alone would not show a wrong move, so the list is compared with the one the
        // server gives for the desk.
        ASSERT_EQ(WatchedMoves(), MovesOf(player.Ask("Desk.Resume"))) << "after round " << round;
        ASSERT_TRUE(BoardMatchesPosition());
    }
    Snapshot("watch", "live");

    // The tags belong to the text: Sees looks for the line exactly as typed, markup included.
    const QString line = "Good game, <b>both</b> of you";
    Choose("chatInput");
    Type(line);
    Press(Qt::Key_Return);
    Choose("send");
    WaitUntil([&] { return Sees(line); });
    EXPECT_TRUE(player.Pushed("Desk.OnWatchChatMsg").empty()) << "the players do not hear the spectators";
    Snapshot("watch", "live-chat");

    if (GetParam())
        Back();
    else
        Choose("back");
    Choose("confirm");
    WaitUntil([] { return WatchBoard::Ins == nullptr; });
    Advance(0.5);
    EXPECT_TRUE(Sees("watchTab"));
    // Earlier changes of the count may be among the pushes, so only the latest has to say 0. The
    // check for an empty list comes first because back() needs an element.
    WaitUntil([&] {
        const std::vector<JObject> counts = player.Pushed("Desk.OnWatcherChange");
        return !counts.empty() && counts.back()["P"]["count"].OptInt() == 0;
    });
}

INSTANTIATE_TEST_SUITE_P(, SpectatorJourney, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Tv" : "Touch";
                         });

} // namespace
