#include "client/core/Client.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "journeys/Journey.h"
#include "rewards/model/ActivityInfo.h"
#include "rewards/model/ActivityModule.h"
#include "rewards/model/LuckyTurnModule.h"
#include "rewards/model/OnlineGiftModule.h"
#include "rewards/model/SignModule.h"
#include "rewards/model/TimeBoxModule.h"
#include "rewards/screens/DailySignDialog.h"
#include "rewards/screens/LuckTurnPage.h"
#include "rewards/screens/Notice.h"
#include "social/model/BagModule.h"
#include "social/model/ItemModule.h"
#include "social/screens/ChangeNickDialog.h"
#include "support/VirtualClock.h"
#include "toolkit/widgets/Label.h"

#include <set>

namespace {

using namespace GameClient;

constexpr qint64 Hour = 3600;

int Held(int item) {
    const ItemInfo* held = Client::Ins->Bag->AcquireItemInfo(item);
    return held ? held->Amount : 0;
}

/// What the bag holds of every item that a reward of the day can give.
std::map<int, int> Bag() {
    const Client& game = *Client::Ins;
    std::set<int> items{game.Item->FindItemByType(ItemType::Coin)->ID,
                        game.Item->FindItemByType(ItemType::Bamboo)->ID};
    for (const LuckyTurnItemInfo& slot : game.LuckyTurn->Infos)
        items.insert(slot.ItemInfo.Data->ID);
    if (game.Sign->Info)
        for (const SignInfo& day : game.Sign->Info->SignInfos)
            items.insert(day.Info.Data->ID);
    for (const auto& box : game.OnlineGift->BoxInfos)
        for (const ItemInfo& reward : box->Rewards)
            items.insert(reward.Data->ID);
    std::map<int, int> bag;
    for (const int item : items)
        bag[item] = Held(item);
    return bag;
}

/// A new player of the game's own server, from his first login to a restart, through the day's rewards.
class RewardsJourney : public Testing::Journey {
protected:
    ~RewardsJourney() override { Quit(); }

    /// Done with all that the client asked.
    static void Settle() {
        WaitUntil([] { return !UI::WaitTip::Ins->isVisible() && Client::Ins->Network->Ws.IsIdle(); });
        Advance(0.5);
    }

    /// Started on the same data, and logged in, with whatever the main menu opens by itself in front.
    void Play() {
        Start({.language = "en"});
        WaitUntil([] {
            return UI::MainBoard::Group && Client::Ins->Network->IsLogin() &&
                   !UI::WaitTip::Ins->isVisible() && Client::Ins->Network->Ws.IsIdle();
        });
        Advance(1);
    }

    /// Takes what a dialog of items shows, and checks that the bag has grown by just that.
    void Collect(const std::map<int, int>& before, const std::map<int, int>& expected) {
        ASSERT_TRUE(Sees("collect"));
        for (const auto& [item, amount] : expected)
            EXPECT_TRUE(Sees("x" + QString::number(amount))) << item;
        Choose("collect");
        for (const auto& [item, amount] : before) {
            const auto gained = expected.find(item);
            EXPECT_EQ(Held(item), amount + (gained == expected.end() ? 0 : gained->second)) << item;
        }
    }

    /// Waits until the carousel shows that activity, as a player would, and taps it.
    static void TapActivity(int id) {
        QList<int> order;
        for (const ActivityInfo* activity : Client::Ins->Activity->GetAllShowActivity())
            order.append(activity->ID);
        ASSERT_TRUE(order.contains(id));
        auto* carousel = Get<UI::Notice>("carousel");
        for (int waited = 0; waited < 120 && carousel->CurrentIndex() != order.indexOf(id); ++waited)
            Advance(0.25);
        ASSERT_EQ(carousel->CurrentIndex(), order.indexOf(id));
        // Come to rest.
        Advance(1);
        Choose(QString("activityPage%1").arg(id));
    }

    /// Closes what is open over the main menu, as a player would.
    static void BackToMenu() {
        for (int tries = 0; tries < 4 && !UI::MainBoard::InMainBoard; ++tries)
            Back();
        ASSERT_TRUE(UI::MainBoard::InMainBoard);
    }

    /// Keeps the line alive while the server's clock runs on.
    void PassOnTheServer(int seconds) {
        for (int passed = 0; passed < seconds; passed += 5) {
            Testing::VirtualClock::Get().Advance(5000);
            Ask("Turn.Query");
        }
    }
};

TEST_F(RewardsJourney, ANewPlayerTakesTheDaysRewardsOnceEachAndFindsThemTakenAfterARestart) {
    // Midday in the player's zone, which is the tests' UTC.
    const qint64 midnight = StartSecond - StartSecond % (24 * Hour);
    Testing::VirtualClock::Get().SetUnixSeconds(midnight + 12 * Hour);
    Play();

    // A new player is asked for a name, above the day's sign-in; he keeps the one he was given.
    if (UI::ChangeNickDialog::Group)
        Back();
    ASSERT_TRUE(UI::DailySignDialog::isShow()) << "the first login brings the sign-in";
    Snapshot("rewards-journey", "sign-in");
    // The reply of the claim replaces the state, so its first day is read before.
    const ItemInfo firstDay = Client::Ins->Sign->Info->SignInfos[0].Info;
    const int signedItem = firstDay.Data->ID;
    const int beforeSign = Held(signedItem);
    Choose("signToday");
    Settle();
    EXPECT_EQ(Held(signedItem), beforeSign + firstDay.Amount);
    EXPECT_FALSE(Sees("signToday"));
    BackToMenu();

    // The wheel, on its page of the activities screen: the first spin of the day is free.
    std::map<int, int> before = Bag();
    Choose("activity");
    // The sign-in's page opens its dialog with the first visit of the day.
    if (UI::DailySignDialog::isShow())
        Back();
    Choose("activityWheelTab");
    // And the wheel's, its rules.
    if (Sees("noticeOk"))
        Choose("noticeOk");
    ASSERT_TRUE(Sees("wheelPage"));
    Choose("spin");
    WaitUntil([] { return Client::Ins->LuckyTurn->CurrentIndex >= 0; });
    const ItemInfo prize = Client::Ins->LuckyTurn->Infos[Client::Ins->LuckyTurn->CurrentIndex].ItemInfo;
    Advance(UI::LuckTurnPage::SpinSeconds + 0.5);
    Settle();
    Snapshot("rewards-journey", "wheel-prize");
    Collect(before, {{prize.Data->ID, prize.Amount}});
    BackToMenu();

    // The midday gift, in its hours.
    before = Bag();
    Choose("gift");
    Settle();
    Snapshot("rewards-journey", "midday-gift");
    const int coin = Client::Ins->Item->FindItemByType(ItemType::Coin)->ID;
    const int middayCoins = Client::Ins->TimeBox->Info(TimeBoxType::Middle)->Data.ItemInfo.Amount;
    Choose("takeGift");
    Settle();
    EXPECT_EQ(Held(coin), before[coin] + middayCoins);
    BackToMenu();

    // The first online box, once five minutes have passed on the server.
    PassOnTheServer(300);
    Client::Ins->OnlineGift->Query();
    Settle();
    before = Bag();
    Choose("onlineGift");
    Settle();
    std::map<int, int> boxRewards;
    for (const ItemInfo& reward : Client::Ins->OnlineGift->BoxInfos[0]->Rewards)
        boxRewards[reward.Data->ID] += reward.Amount;
    Choose("onlineBox1Press");
    Settle();
    Snapshot("rewards-journey", "online-box");
    Collect(before, boxRewards);
    BackToMenu();

    // The wheel's activity on the carousel opens the wheel's notice.
    TapActivity(3);
    ASSERT_FALSE(UI::MainBoard::InMainBoard);
    EXPECT_TRUE(Sees("noticeOk")) << "the wheel's rules";
    Snapshot("rewards-journey", "carousel-wheel");
    Choose("noticeOk");
    BackToMenu();

    const std::map<int, int> taken = Bag();

    // After a restart each is taken, and none is given again.
    Play();
    EXPECT_FALSE(UI::DailySignDialog::isShow()) << "the day is signed";
    BackToMenu();
    EXPECT_TRUE(Client::Ins->Sign->Info->TodaySigned);
    EXPECT_EQ(Bag(), taken);
    Choose("gift");
    Settle();
    EXPECT_TRUE(Client::Ins->TimeBox->Info(TimeBoxType::Middle)->RewardState);
    EXPECT_EQ(Get<Toolkit::Label>("giftHours")->Text(), "18:00-21:00") << "the dialog offers the evening's";
    BackToMenu();
    Choose("onlineGift");
    Settle();
    Choose("onlineBox1Press");
    EXPECT_TRUE(Sees(Text(LString::UI_CommonTip_Rewarded)));
    BackToMenu();
    Settle();
    EXPECT_EQ(Bag(), taken);
    EXPECT_EQ(Ask("OnlineGift.Query")["onlineGift"][0]["state"].AsInt(), 1);
    EXPECT_TRUE(Ask("TimeBox.Query")["middle"]["state"].AsBool());
    EXPECT_TRUE(Ask("SignIn.GetState")["today"].AsBool());
    EXPECT_EQ(Ask("Turn.Query")["turnTimes"].AsInt(), 1);
    EXPECT_FALSE(Client::Ins->LuckyTurn->isFirstTurnToday()) << "the next spin is no longer free";
}

} // namespace
