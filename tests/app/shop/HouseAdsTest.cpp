#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/menu/MainBoard.h"
#include "framework/store/HttpManager.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "journeys/Journey.h"
#include "shop/model/AdsModule.h"
#include "shop/model/KeruAds.h"
#include "support/ScanQRCode.h"
#include "toolkit/Time.h"
#include "toolkit/widgets/Image.h"

#include <QDateTime>

using namespace GameClient;

namespace {

class HouseAdsTest : public Testing::Journey {};

/// Sets the device's clock to that local day of the week (0 Sunday) and hour.
void SetLocal(int weekDay, int hour) {
    // 2026-03-01 is a Sunday.
    const QDateTime local(QDate(2026, 3, 1 + weekDay), QTime(hour, 30));
    Testing::VirtualClock::Get().SetUnixSeconds(local.toSecsSinceEpoch());
}

TEST_F(HouseAdsTest, TheHidingHoursHideTheDaysAndHoursTheySayAndNothingElse) {
    const struct {
        const char* hours;
        std::vector<std::tuple<int, int, bool>> times; // day, hour, shown
    } cases[] = {
        {"[[1,5],[9,18]]",
         {{1, 9, false}, {5, 17, false}, {5, 18, true}, {6, 10, true}, {0, 10, true}, {3, 8, true}}},
        {"[[5,1],[0,24]]",
         {{5, 0, false}, {6, 12, false}, {0, 23, false}, {1, 5, false}, {2, 5, true}, {4, 23, true}}},
        {"[[3,3],[0,24]]", {{3, 0, false}, {3, 23, false}, {2, 12, true}, {4, 12, true}}},
        {"[[0,2],[20,22]]",
         {{0, 20, false}, {1, 21, false}, {2, 21, false}, {2, 22, true}, {3, 20, true}, {1, 19, true}}},
    };
    for (const auto& each : cases) {
        AdShowTime hiding(JArray::Parse(each.hours).value());
        for (const auto& [day, hour, shown] : each.times) {
            SetLocal(day, hour);
            EXPECT_EQ(hiding.IsShow(), shown) << each.hours << " on day " << day << " at " << hour;
        }
    }
    // What is not such a window, or names a day or an hour that none has, is refused.
    for (const char* broken : {"[[7,1],[0,24]]", "[[-1,1],[0,24]]", "[[1,2],[0,25]]", "[[1,2],[-1,3]]",
                               "[[1],[2,3]]", "[[1,2]]", "[[\"x\",1],[0,1]]", "[[1.5,2],[0,1]]", "[1,2]"})
        EXPECT_THROW(AdShowTime(JArray::Parse(broken).value()), std::exception) << broken;
}

TEST_F(HouseAdsTest, AnAdOpensThroughTheAdsModuleAndPaysOnlyOnceItsPageWasOpened) {
    AllowLoggedError("House advert");
    Begin({.options = {.tv = true}, .language = "zh"});
    AdsModule& ads = *Client::Ins->Ads;
    WaitUntil([&] { return ads.KeruAdInfo() != nullptr; });
    EXPECT_TRUE(ads.IsKeruAdReady()) << "no hours hide them";
    const std::shared_ptr<KeruAdInfo> first = ads.KeruAdInfo();

    std::vector<bool> rewarded;
    const auto show = [&] { ads.ShowKeruAd({Client::Ins, [&](bool given) { rewarded.push_back(given); }}); };
    show();
    WaitUntil(
        [] { return Sees("houseAdReward") && bool(Get<Toolkit::Image>("houseAdPicture")->GetSprite()); });
    EXPECT_FALSE(Sees("close")) << "the way back waits a few seconds";
    Advance(3.2);
    EXPECT_TRUE(Sees("close"));
    EXPECT_EQ(
        Testing::ScanQRCode(Get<Toolkit::Image>("houseAdCode")->GetSprite().Render({.pixels = {400, 400}})),
        first->ADUrl);

    // Before the player scanned the code the service refuses, and the reward stays to be claimed.
    Click("houseAdReward");
    WaitUntil([&] { return rewarded.size() == 1; });
    EXPECT_FALSE(rewarded.back());
    EXPECT_FALSE(first->IsRewarded);
    EXPECT_TRUE(Sees("houseAdReward"));

    // The phone opens the page behind the code; now the claim is paid, and the dialog closes.
    ASSERT_TRUE(Tessel::Http::HttpManager::GetAndWait(first->ADUrl).Error.isEmpty());
    Click("houseAdReward");
    WaitUntil([&] { return rewarded.size() == 2; });
    EXPECT_TRUE(rewarded.back());
    EXPECT_TRUE(first->IsRewarded);
    Advance(0.5);
    EXPECT_FALSE(Sees("houseAdReward"));

    // Closing fetched the next advert: the other one, whose reward is still open.
    WaitUntil([&] { return ads.KeruAdInfo() != first; });
    EXPECT_NE(ads.KeruAdInfo()->ID, first->ID);
    EXPECT_FALSE(ads.KeruAdInfo()->IsRewarded);

    // Off TV the module fetches nothing and opens nothing.
    Begin();
    EXPECT_EQ(Client::Ins->Ads->KeruAdInfo(), nullptr);
    EXPECT_FALSE(Client::Ins->Ads->IsKeruAdReady());
    Client::Ins->Ads->ShowKeruAd();
    Advance(0.5);
    EXPECT_TRUE(UI::MainBoard::InMainBoard);
}

TEST_F(HouseAdsTest, TheAdsDialogIsPicturedOnTvAndUpright) {
    for (const bool tv : {true, false}) {
        for (const char* language : {"zh", "en"}) {
            // The TV's edition, also in an upright window.
            Begin({.options = {.tv = tv}, .language = language, .build = {{"TVMode", true}}});
            Client::Ins->Ads->ShowKeruAd();
            WaitUntil([] {
                return Sees("houseAdReward") && bool(Get<Toolkit::Image>("houseAdPicture")->GetSprite());
            });
            Advance(3.2);
            Snapshot("HouseAds", tv ? "dialog" : "dialog-in-an-upright-window");
            Click("close");
            Advance(0.5);
            EXPECT_TRUE(UI::MainBoard::InMainBoard);
        }
    }
}

TEST_F(HouseAdsTest, AServiceThatRefusesOrIsNotThereIsToldAndOpensNothing) {
    AllowLoggedError("House advert");
    Begin({.options = {.tv = true}, .build = {{"TVMode", true}, {"HouseAdURL", "http://127.0.0.1:1"}}});
    std::vector<bool> rewarded;
    Client::Ins->Ads->ShowKeruAd({Client::Ins, [&](bool given) { rewarded.push_back(given); }});
    WaitUntil([&] { return !rewarded.empty(); });
    EXPECT_EQ(rewarded, std::vector<bool>{false});
    EXPECT_EQ(Client::Ins->Ads->KeruAdInfo(), nullptr);
    EXPECT_TRUE(UI::MainBoard::InMainBoard);
}

} // namespace
