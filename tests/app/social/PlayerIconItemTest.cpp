/*
 * Shows player widgets of several sizes side by side, fills them with different sets of scores and
 * names, and checks both the picture and the rank texts. The widgets are built first and found by
 * id when their data is set.
 */
#include "social/screens/PlayerIconItem.h"

#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "journeys/Journey.h"

using namespace GameClient;

namespace {

using PlayerIconItemTest = Testing::Journey;

TEST_F(PlayerIconItemTest, ItNamesTheRankByTheFirstScoreThereIsAndFitsAnyName) {
    Begin({.language = "en"});
    // The menu is hidden before the picture is taken, so that it does not appear in it.
    Toolkit::SetActive(UI::ModMenu::Ins, false);
    Build(R"(Item {
        Column {
            x: 40; y: 40; spacing: 30
            PlayerIconItem { id: ranked; showMineInfo: true; width: 320 }
            PlayerIconItem { id: normal; avatarSize: 140; nameSize: Theme.textTitle }
            PlayerIconItem { id: unranked; avatarSize: 64; width: 260 }
            PlayerIconItem { id: season }
            PlayerIconItem { id: online }
        }
    })");
    const auto show = [](const QString& widget, const JObject& player) {
        Get<UI::PlayerIconItem>(widget)->SetData(PlayerInfo(player));
    };
    // The scores are tried in the order rScore, nScore, sScore: 600 hides 1000 here, and 2500
    // hides 40 in the next row. A score of 0 still counts, as "season" shows.
    show("ranked", {{"name", "WWWWWWWWWWWWWWWW"}, {"avatar", 3}, {"rScore", 600}, {"nScore", 1000}});
    show("normal", {{"name", "<b>楚河</b>"}, {"avatar", 7}, {"nScore", 2500}, {"sScore", 40}});
    show("season", {{"name", "Minh"}, {"avatar", 1}, {"sScore", 0}});
    show("unranked", {{"name", "Nguyễn Thị Ánh"}, {"avatar", 11}});
    Get<UI::PlayerIconItem>("online")->SetDataShowStatus(
        FullPlayerInfo(JObject{{"name", "Lan"}, {"avatar", 14}, {"status", true}}));

    Picture("players/en-upright-widget");
    EXPECT_TRUE(Sees(Defines::GetRankNameByScore(600)));
    EXPECT_FALSE(Sees(Defines::GetScoreNameByScore(1000)));
    EXPECT_TRUE(Sees(Defines::GetScoreNameByScore(2500)));
    EXPECT_TRUE(Sees(Defines::GetSeasonRankNameByScore(0)));
    EXPECT_TRUE(Sees("Online"));
}

} // namespace
