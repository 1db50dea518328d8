/*
 * Checks what happens when a price meets the player's coins: it is paid, refused with a tip, or
 * covered by a video that earns 100 more. The tests drive the real prompt and sample video, then
 * Settle() so that reward and payment are both answered. A second login shows what the server
 * itself has counted.
 */
#include "app/social/ModelTest.h"

using namespace GameClient;
using testing::ElementsAre;

namespace {

class CoinsTest : public Testing::ModelTest {
protected:
    /// Asks for `cost` with the 2,000 coins of a new player, and accepts the video that is offered.
    void AcceptVideoFor(int cost, Toolkit::Callback<bool> onDone) {
        Player().CostCoin(cost, std::move(onDone), true);
        // The prompt has to be on screen before it can be confirmed, and the video starts only
        // after that.
        WaitFor(LocalizedUtil::t(LString::MOD_PLAYER_CHECK_COIN));
        Advance(0.5);
        Click("confirm");
        WaitFor("SampleVideo");
    }

    void WatchToTheEnd() {
        Advance(6);
        WaitUntil([] { return !Sees("SampleVideo"); });
        // The video's closing is not the end: the reward, and a payment that may follow it, still
        // have to be answered.
        Settle();
    }
};

TEST_F(CoinsTest, TheLastCoinCanBeSpentAndTheServerKeepsCount) {
    LogIn();
    Player().CheckCoin(2000, Note());
    Player().CheckCoin(2001, Note());
    // With `false` as the last argument a shortfall of one coin gives a tip and the answer false,
    // without offering a video.
    Player().CostCoin(2001, Note(), false);
    WaitFor(LocalizedUtil::t(LString::UI_SHOPPROPITEM_ONBUYCLICK));
    Player().CostCoin(2000, Note(), true);
    EXPECT_THAT(answers, ElementsAre(true, false, false, true));
    Settle();

    LogIn();
    EXPECT_EQ(Coins(), 0);
}

TEST_F(CoinsTest, OnTvAShortfallIsATipAndNoVideoIsOffered) {
    LogIn({.options = {.tv = true}});
    Player().CheckCoin(2001, Note());
    WaitFor(LocalizedUtil::t(LString::UI_PlayerModule_CostCoin_NoEnough));
    EXPECT_THAT(answers, ElementsAre());

    Player().CostCoin(2001, Note(), true);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(CoinsTest, AWatchedVideoIsRewardedAndPaysWhenThatIsEnough) {
    LogIn();
    // The reward brings 2,000 to 2,100, one short of 2,101: the answer is false and the coins
    // stay.
    AcceptVideoFor(2101, Note());
    WatchToTheEnd();
    EXPECT_EQ(Coins(), 2100);

    // Now 2,100 + 100 = 2,200 covers 2,150, which leaves 50.
    AcceptVideoFor(2150, Note());
    WatchToTheEnd();
    EXPECT_THAT(answers, ElementsAre(false, true));

    LogIn();
    EXPECT_EQ(Coins(), 50);
}

TEST_F(CoinsTest, NothingIsPaidForASkippedOrDeclinedVideoNorForACallerThatIsGone) {
    LogIn();
    AcceptVideoFor(2050, Note());
    Advance(1);
    Click(LocalizedUtil::t("SAMPLE_AD_SKIP"));
    WatchToTheEnd();
    // A skipped video calls nobody back, whereas declining the offer below answers false.
    EXPECT_THAT(answers, ElementsAre());

    Player().CostCoin(2050, Note(), true);
    Advance(0.5);
    Click("cancel");
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(Coins(), 2000);

    Toolkit::Lifetime screen;
    AcceptVideoFor(2050, {screen, [](bool) {}});
    screen.End();
    WatchToTheEnd();
    // The video was watched and is rewarded, but the 2,050 is not taken although 2,100 would cover
    // it, because the caller has ended.
    EXPECT_EQ(Coins(), 2100);
}

TEST_F(CoinsTest, BambooRewardsAreTheServersTotals) {
    LogIn();
    Player().GetAdBamboo();
    WaitFor(LocalizedUtil::t(LString::GetBamBoo, 100));
    Player().GetTurnReward();
    Settle();
    EXPECT_EQ(Player().Me.Bamboo->Amount, 50 + 100 + 10);
}

} // namespace
