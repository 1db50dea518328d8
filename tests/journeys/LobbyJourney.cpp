/*
 * Plays one path twice, by touch and by the TV remote: from the main menu through the lobby's tabs
 * and the field dialog to a server desk, where a robot sits down and the game starts. Each step
 * needs the screen that the step before it opened, so their order is fixed. The coins are read
 * just before the desk is joined and again once play has begun, and the difference must be the
 * entry.
 */
#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "game/model/DeskInfo.h"
#include "journeys/TableJourney.h"
#include "online/screens/ChooseFieldDialog.h"
#include "social/model/PlayerModule.h"
#include "support/Items.h"
#include "support/Remote.h"
#include "table/screens/GameBoard.h"

namespace {

using namespace Game;
using GameClient::Client;
using UI::GameBoard;

/// From the main menu through the lobby and its field choice to a desk of our own server.
class LobbyJourney : public Testing::TableJourney, public testing::WithParamInterface<bool> {
protected:
    ~LobbyJourney() override { Quit(); }
};

TEST_P(LobbyJourney, TheLobbyLeadsThroughAFieldToADeskWhereTheRobotSitsDownAndTheEntryIsPaid) {
    Begin({.options = {.tv = GetParam()}, .language = "en"});
    ChooseAndWait("onlineGame");
    // The counts come from the server: nobody plays yet.
    EXPECT_TRUE(Sees(Text("ONLINE_SELECT_BOARD_ON_MATCH_ACTIVE").replace("{0}", "0")));
    Snapshot("lobby", "match");
    Choose("localTab");
    EXPECT_TRUE(Sees("againstComputer"));
    Snapshot("lobby", "local");
    // Choosing this tab asks the server, so the answer is awaited before looking; the local tab
    // above needs no such wait.
    ChooseAndWait("watchTab");
    EXPECT_TRUE(Sees(Text("ONLINE_SELECT_BOARD_REFRESH_WATCH_LIST")));
    Snapshot("lobby", "watch-empty");
    Choose("filter");
    Snapshot("lobby", "watch-filter");
    // The choices open right under their button.
    const double below =
        Testing::SceneRect(Get("filter0")).top() - Testing::SceneRect(Get("filter")).bottom();
    EXPECT_GT(below, 0);
    EXPECT_LT(below, 40);
    ChooseAndWait("filter2");
    EXPECT_TRUE(Sees(Text("ONLINE_SELECT_BOARD_FILTER_2")));

    ChooseAndWait("matchTab");
    Choose("fiveMinutes");
    WaitFor("field0");
    EXPECT_TRUE(Sees("100~20000"));
    EXPECT_TRUE(Sees("20000" + Text("UI_CHOOSEFIELDDIALOG_GETCOINLIMITSTR")));
    Snapshot("lobby", "fields");
    // A new player's 2000 coins are below the second field's least.
    Choose("field1");
    EXPECT_TRUE(Sees(Text("UI_CHOOSEFIELDDIALOG_CHECKCANENTER")));
    Advance(3);
    // Read after the refusal and just before field 0 is chosen, so that 2000 coins here must have
    // become 1900 at the end.
    const int before = Coins();
    Choose("field0");
    WaitUntil([] { return GameBoard::Ins && GameBoard::Ins->deskInfo.has_value(); });
    EXPECT_EQ(UI::ChooseFieldDialog::CurField, 0);
    EXPECT_EQ(GameBoard::Ins->deskInfo->mode, OnlineGameMode::Normal5);

    // The button stays where the player found it when the robot sits down.
    WaitFor("ready");
    if (!GetParam())
        Snapshot("lobby", "waiting-for-opponent");
    // Gives any motion time to end: the two rectangles are compared exactly, so one taken while
    // the button moves would fail.
    Advance(0.5);
    const QRectF ready = Testing::SceneRect(Get("ready"));
    WaitUntil([] { return GameBoard::Ins->playerInfoItemTop->Robot; });
    if (GetParam())
        EXPECT_TRUE(Testing::Remote::IsOn("ready")) << "the remote begins where the player has come to be";
    else
        Snapshot("lobby", "robot-seated");
    Advance(0.5);
    EXPECT_EQ(Testing::SceneRect(Get("ready")), ready);
    Choose("ready");
    // The null test comes first, so that the chess state is read only once there is a table.
    WaitUntil([] { return Qiyo::Ins && Chess().State == GameState::Playing; });
    WaitForTurn();
    EXPECT_EQ(Coins(), before - 100) << "the first field's entry is paid when the game begins";
}

INSTANTIATE_TEST_SUITE_P(, LobbyJourney, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Tv" : "Touch";
                         });

} // namespace
