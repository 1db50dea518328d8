#include "app/rewards/RewardPage.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "support/VirtualClock.h"

namespace {

using RewardGalleryTest = Testing::RewardPageTest;

// The new screens as a player first finds them, in both editions and two languages, with the midday gift
// in its hours.
TEST_F(RewardGalleryTest, TheWheelTheGiftPageAndTheOnlineBoxesInEachEditionAndLanguage) {
    const qint64 day = 24 * 3600;
    Testing::VirtualClock::Get().SetUnixSeconds(StartSecond - StartSecond % day + 12 * 3600);
    for (const char* language : {"zh", "en"}) {
        for (const bool tv : {false, true}) {
            StartLoggedIn({.options = {.tv = tv}, .language = language});
            ShowPage("LuckTurnPage", "wheelPage");
            Snapshot("LuckyWheel", "page");
            ShowPage("GiftPage", "giftPage");
            EXPECT_TRUE(Sees("middayGiftTake"));
            Snapshot("TimeGifts", "page");
            ClosePage();
            Choose("onlineGift");
            WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
            EXPECT_TRUE(Sees("onlineBox1"));
            Snapshot("OnlineGifts", "dialog");
            Choose("close");
            Snapshot("OnlineGifts", "menu");
        }
    }
}

} // namespace
