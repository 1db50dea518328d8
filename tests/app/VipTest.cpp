/*
 * Checks how watched videos become VIP time, how that time counts down and adds up, and that it is
 * kept across starts. Claim asks for the reward and waits for the verdict, while the virtual clock
 * moves the days on.
 */
#include "app/AppTest.h"
#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "shop/model/AdService.h"
#include "shop/model/VipModule.h"
#include "social/model/PlayerModule.h"

using namespace GameClient;

namespace {

class VipTest : public Testing::AppTest {
protected:
    static constexpr int Day = 24 * 60 * 60;

    static VipModule& Vip() { return *Client::Ins->VIP; }
    static int Coins() { return Client::Ins->Player->Me.Coin->Amount; }

    bool Claim() {
        std::optional<bool> result;
        Vip().Info->GetReward({this, [&](bool success) { result = success; }});
        WaitUntil([&] { return result.has_value(); });
        return *result;
    }
};

TEST_F(VipTest, SevenVideosEarnVipThatCountsDownAndSurvivesALaunch) {
    StartLoggedIn();
    EXPECT_FALSE(Vip().IsVip());
    // What remains is 8 less the videos watched, but never below 1: 6 leaves 2, and 9 still leaves
    // 1. A claim is possible from 7 on.
    for (const auto& [watched, remaining] : {std::pair(0, 8), {6, 2}, {9, 1}, {7, 1}}) {
        Vip().VipWatchAdTimes = watched;
        EXPECT_EQ(Vip().RemainTimes(), remaining);
        EXPECT_EQ(Vip().CanGetVip(), watched >= 7);
    }
    // Saves the 7 of the last round, which the next start has to read back.
    Vip().Save();
    StartLoggedIn();
    EXPECT_TRUE(Vip().CanGetVip());

    // The countdown has long found nothing to count when the time is gained.
    Advance(3);
    const int coins = Coins();
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Coins(), coins + Vip().Info->Data->Rewards[0].Amount);
    const qint64 granted = Vip().Info->DurationTime;
    Client::Ins->Player->RemoveAdv = 2;
    Advance(4);
    EXPECT_EQ(Vip().Info->DurationTime, granted - 4);
    // Three days less four seconds hold only two whole days.
    EXPECT_EQ(Vip().RemainDayTime(), "2");
    EXPECT_EQ(Client::Ins->Player->RemoveAdv, 0);

    StartLoggedIn();
    EXPECT_TRUE(Vip().IsVip());
    EXPECT_EQ(Vip().VipWatchAdTimes, 0);
}

TEST_F(VipTest, ARefusedClaimKeepsTheVideosAndALaterOneAddsToWhatIsLeft) {
    StartLoggedIn();
    ASSERT_TRUE(Claim());
    Vip().VipWatchAdTimes = 7;
    EXPECT_FALSE(Claim());
    EXPECT_TRUE(Vip().CanGetVip());

    // After 25 hours, 47 of the first 72 are left; another 72 make 119 hours, which is four whole
    // days.
    Testing::VirtualClock::Get().SetUnixSeconds(StartSecond + Day + 3600);
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Vip().RemainDayTime(), "4");

    // The two grants cover six days from the start, so on the seventh nothing is left and a new
    // claim gives exactly three days, within a second.
    Testing::VirtualClock::Get().SetUnixSeconds(StartSecond + 7 * Day);
    StartLoggedIn();
    EXPECT_FALSE(Vip().IsVip());
    ASSERT_TRUE(Claim());
    EXPECT_NEAR(Vip().Info->DurationTime, 3 * Day, 1);
}

TEST_F(VipTest, AVideoWatchedWhileLoggedOutRewardsOnceLoggedIn) {
    StartLoggedIn();
    Client::Ins->Network->OnLogout();
    WaitUntil([] { return !Client::Ins->Network->IsLogin(); });
    std::optional<bool> loggedIn;
    // The login state is recorded inside the reward callback, so the test fails if the reward
    // comes before the login.
    UI::Services::Ad->ShowVideo(true, {this, [&] { loggedIn = Client::Ins->Network->IsLogin(); }});
    Advance(5);
    WaitUntil([&] { return loggedIn.has_value(); });
    EXPECT_TRUE(*loggedIn);
}

} // namespace
