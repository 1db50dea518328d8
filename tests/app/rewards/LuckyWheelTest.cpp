/*
 * Plays the lucky wheel page from the press of `spin` to the prize in the bag. A press asks the
 * server for a slot with `Turn.StartTurn`, the disc turns for `SpinSeconds`, and then
 * `Turn.GetReward` fetches the prize that the dialog shows; the module's count for the day goes up
 * with the prize, not with the draw. `LuckyWheelTest` covers free spins, spins by video and spins
 * for coins, while `BrokenWheelTest` scripts the server's answers to try refusals and malformed
 * data. Page and module share the drawn slot and the count, so tests let requests finish before
 * reading them.
 */
#include "app/rewards/RewardPage.h"
#include "client/core/Defines.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "rewards/model/LuckyTurnModule.h"
#include "rewards/screens/LuckTurnPage.h"
#include "rewards/screens/LuckyTurnNoticeDialog.h"
#include "social/model/PlayerModule.h"
#include "support/ScriptedServer.h"
#include "toolkit/widgets/Button.h"

using namespace GameClient;

namespace {

using Testing::ScriptedServer;

LuckyTurnModule& Wheel() {
    return *Client::Ins->LuckyTurn;
}

class LuckyWheelTest : public Testing::RewardPageTest {
protected:
    UI::LuckTurnPage* Page() { return Get<UI::LuckTurnPage>("wheelPage"); }
    UI::LuckTurnPage* OpenWheel() {
        return qobject_cast<UI::LuckTurnPage*>(ShowPage("LuckTurnPage", "wheelPage"));
    }
    static double Angle() { return Get("wheelDisc")->rotation(); }
    static QString SpinsLeft() { return Get<Toolkit::Label>("spinsLeft")->Text(); }
    // Built from the game's own text for the current language, with the spins left and the day's
    // five filled in, so call it after the start that sets the language.
    static QString Left(int spins) {
        return Text(LString::UI_LUCKYTURN_SETDATA).replace("{0}", QString::number(spins)).replace("{1}", "5");
    }

    /// Lets the disc turn to its end and the prize be asked for.
    static void LetItTurn() {
        // The half second past the turn gives the page time to ask for the prize; the wait then
        // covers the request, and the last half second the opening of the dialog.
        Advance(UI::LuckTurnPage::SpinSeconds + 0.5);
        WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
        Advance(0.5);
    }
    /// Takes the prize that the dialog shows, which must be there.
    static void Collect() {
        Click("collect");
        Advance(0.5);
    }
    /// Presses the start button, lets the disc turn, and returns the slot on which it stopped.
    int SpinToTheEnd() {
        // Fits a spin that the press alone starts, which is the free one: a spin by video or for
        // coins needs more steps between the press and the draw.
        Click("spin");
        WaitUntil([] { return Wheel().CurrentIndex >= 0 && !UI::WaitTip::Ins->isVisible(); });
        LetItTurn();
        return Wheel().CurrentIndex;
    }
};

TEST_F(LuckyWheelTest, TheFirstSpinIsFreeAndTheDiscStopsOnTheSlotThatTheServerDrewAndPays) {
    StartLoggedIn({.language = "zh"});
    ASSERT_EQ(Wheel().Infos.size(), 8u);
    EXPECT_TRUE(Wheel().NotifyMark.IsNotify()) << "no spin taken today";
    UI::LuckTurnPage* page = OpenWheel();
    EXPECT_EQ(SpinsLeft(), Left(5));
    EXPECT_TRUE(page->property("goNormal").value<QQuickItem*>()->isVisible());
    EXPECT_FALSE(page->property("goAd").value<QQuickItem*>()->isVisible());
    Snapshot("LuckyWheel", "free");

    const int coinsBefore = Coins();
    // The slot is not known before the draw, so the holdings of all eight slots' items are noted
    // first.
    std::map<int, int> before;
    for (const LuckyTurnItemInfo& slot : Wheel().Infos)
        before[slot.ItemInfo.Data->ID] = Held(slot.ItemInfo.Data->ID);
    Click("spin");
    WaitUntil([] { return Wheel().CurrentIndex >= 0; });
    const int index = Wheel().CurrentIndex;
    Advance(1);
    EXPECT_EQ(page->state, UI::TurnState::Turning);
    // A second press while the disc turns starts nothing.
    Click("spin");
    Advance(UI::LuckTurnPage::SpinSeconds);
    WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
    Advance(0.5);
    // The eight slots are 45 degrees apart: for index 3 this is 3 * 45 - 1080 = -945 degrees.
    EXPECT_DOUBLE_EQ(Angle(), index * 45.0 - 1080) << "three turns back, then to the slot";
    ASSERT_TRUE(Sees("collect"));
    const LuckyTurnItemInfo& prize = Wheel().Infos[index];
    EXPECT_TRUE(Sees("x" + QString::number(prize.ItemInfo.Amount)));
    EXPECT_EQ(Held(prize.ItemInfo.Data->ID), before[prize.ItemInfo.Data->ID] + prize.ItemInfo.Amount)
        << "the bag holds the server's total when the dialog opens";
    // A prize of coins would itself change the balance, so this check that the spin was free works
    // with other items only.
    if (prize.ItemInfo.Data->ItemType != ItemType::Coin) {
        EXPECT_EQ(Coins(), coinsBefore) << "the free spin costs nothing";
    }
    Snapshot("LuckyWheel", "prize");
    Click("collect");
    Advance(0.5);

    EXPECT_EQ(page->state, UI::TurnState::Stop);
    EXPECT_EQ(SpinsLeft(), Left(4));
    EXPECT_FALSE(Wheel().NotifyMark.IsNotify());
    EXPECT_TRUE(page->property("goAd").value<QQuickItem*>()->isVisible()) << "the next spin is by video";
    EXPECT_EQ(Ask("Turn.Query")["turnTimes"].AsInt(), 1);
    Snapshot("LuckyWheel", "video");

    // The next by video: the wheel turns only once it has been watched.
    Advance(1.1);
    Click("spin");
    Advance(1);
    EXPECT_EQ(page->state, UI::TurnState::Stop) << "still while the video plays";
    Advance(5);
    WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
    LetItTurn();
    Collect();
    EXPECT_EQ(Ask("Turn.Query")["turnTimes"].AsInt(), 2);
    EXPECT_EQ(SpinsLeft(), Left(3));
}

TEST_F(LuckyWheelTest, OnTvALaterSpinCostsFiveHundredCoinsThatTheServerTakesWithTheSpin) {
    StartLoggedIn({.options = {.tv = true}, .language = "en"});
    UI::LuckTurnPage* page = OpenWheel();
    Snapshot("LuckyWheel", "free");
    SpinToTheEnd();
    Click("collect");
    Advance(1.1);
    EXPECT_TRUE(page->property("goNormal").value<QQuickItem*>()->isVisible()) << "no videos on TV";

    // Declined: nothing is paid, and the next press asks again.
    const int coins = Coins();
    Click("spin");
    Advance(0.5);
    ASSERT_TRUE(Sees(Text(LString::UI_LUCKYTURN_TV_COST_COIN).replace("{0}", "500")));
    Snapshot("LuckyWheel", "price");
    Click("cancel");
    Advance(0.5);
    EXPECT_EQ(page->state, UI::TurnState::Stop);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Ask("Turn.Query")["turnTimes"].AsInt(), 1);

    Click("spin");
    Advance(0.5);
    Click("confirm");
    WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
    const int index = Wheel().CurrentIndex;
    // Read before the disc stops and the prize arrives, so that the price can be seen on its own.
    EXPECT_EQ(Coins(), coins - 500) << "the server took the price with the spin";
    LetItTurn();
    const ItemInfo& prize = Wheel().Infos[index].ItemInfo;
    // A prize of 200 coins, say, would leave 300 fewer than before; any other item leaves the full
    // 500 missing.
    EXPECT_EQ(Coins(), coins - 500 + (prize.Data->ItemType == ItemType::Coin ? prize.Amount : 0));
    Click("collect");
    Advance(1.1);

    // Short of the price: the coin tip, and no spin.
    Client::Ins->Player->Me.Coin->SetAmount(499, true);
    WaitUntil([] { return !UI::WaitTip::Ins->isVisible() && Client::Ins->Network->Ws.IsIdle(); });
    Click("spin");
    Advance(0.5);
    Click("confirm");
    Advance(0.5);
    EXPECT_TRUE(Sees(Text(LString::UI_PlayerModule_CostCoin_NoEnough)));
    EXPECT_EQ(page->state, UI::TurnState::Stop);
    EXPECT_EQ(Coins(), 499);
    // Two: the free spin and the paid one; the attempt with 499 coins, one short of the price, was
    // not counted.
    EXPECT_EQ(Ask("Turn.Query")["turnTimes"].AsInt(), 2);
}

TEST_F(LuckyWheelTest, FiveSpinsADayAndThenThePressDoesNothing) {
    StartLoggedIn({.language = "en"});
    UI::LuckTurnPage* page = OpenWheel();
    for (int spin = 1; spin <= 5; ++spin) {
        SCOPED_TRACE(spin);
        Advance(1.1);
        Click("spin");
        // The first spin is free and starts at once; the other four play a video first, and six
        // seconds outlast it.
        if (spin > 1)
            Advance(6);
        WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
        LetItTurn();
        Collect();
    }
    EXPECT_EQ(SpinsLeft(), Left(0));
    EXPECT_TRUE(page->property("sprTitle").value<Toolkit::Image*>()->IsGrey());
    EXPECT_FALSE(Get<Toolkit::Button>("spin")->isEnabled());
    Snapshot("LuckyWheel", "spent");
    EXPECT_EQ(Ask("Turn.Query")["turnTimes"].AsInt(), 5);
}

/// The wheel against a server that fails or talks nonsense: it always comes to rest, and takes nothing.
class BrokenWheelTest : public LuckyWheelTest {
protected:
    // The answers are in place before the login, which needs them. A count of 0 leaves each test
    // with five spins, the first of them free, so one press is enough to draw.
    void SetUp() override {
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", 7}, {"name", "Ann"}});
        server.Answer("Turn.Query", JObject{{"turnTimes", 0}, {"lastTurnTime", 0}});
        StartLoggedIn({.options = {.server = server.Url()}, .language = "en"});
        OpenWheel();
    }
    ScriptedServer server;
};

TEST_F(BrokenWheelTest, AFailedOrBrokenDrawTurnsNothingAndTheNextPressAsksAgain) {
    UI::LuckTurnPage* page = Page();
    // No value stands for a refusal by the server; the others are successful replies without a
    // usable slot. The indexes run from 0 to 7, so 8 is the first past the end.
    const std::pair<const char*, std::optional<JToken>> draws[] = {
        {"refused", std::nullopt}, {"slot 8", JObject{{"index", 8}}},   {"slot -1", JObject{{"index", -1}}},
        {"no slot", JObject{}},    {"a text", JObject{{"index", "x"}}},
    };
    for (const auto& [why, reply] : draws) {
        SCOPED_TRACE(why);
        if (reply)
            server.Answer("Turn.StartTurn", *reply);
        else
            server.Refuse("Turn.StartTurn", "No spins left");
        // The server's count runs on over the cases, so each compares with its own start; one more
        // request per press shows that the failure before did not leave the wheel locked.
        const int asked = server.Count("Turn.StartTurn");
        Click("spin");
        RoundTrip(server);
        // As long as a full turn would take, so that a turn started wrongly would show in the
        // angle or in a prize request.
        Advance(UI::LuckTurnPage::SpinSeconds + 0.5);
        EXPECT_EQ(server.Count("Turn.StartTurn"), asked + 1);
        EXPECT_EQ(server.Count("Turn.GetReward"), 0);
        EXPECT_EQ(page->state, UI::TurnState::Stop);
        EXPECT_DOUBLE_EQ(Angle(), 0);
        EXPECT_FALSE(Sees("collect"));
        EXPECT_EQ(SpinsLeft(), Left(5));
        Advance(2);
    }
    AllowLoggedError("Turn.StartTurn");
}

TEST_F(BrokenWheelTest, AFailedOrBrokenPrizeShowsNoDialogChangesNoCountAndLeavesTheWheelFree) {
    UI::LuckTurnPage* page = Page();
    server.Answer("Turn.StartTurn", JObject{{"index", 2}});
    const int coins = Coins();
    // `amount` is the new total in the bag, not a gain, which is why a negative one cannot be
    // taken.
    const std::pair<const char*, std::optional<JToken>> prizes[] = {
        {"refused", std::nullopt},
        {"no amount", JObject{{"id", 1}}},
        {"an unknown item", JObject{{"id", 987654}, {"amount", 5}}},
        {"a negative total", JObject{{"id", 1}, {"amount", -5}}},
    };
    for (const auto& [why, reply] : prizes) {
        SCOPED_TRACE(why);
        if (reply)
            server.Answer("Turn.GetReward", *reply);
        else
            server.Refuse("Turn.GetReward", "Nothing drawn");
        SpinToTheEnd();
        RoundTrip(server);
        Advance(0.5);
        EXPECT_DOUBLE_EQ(Angle(), 90 - 1080) << "index 2";
        EXPECT_FALSE(Sees("collect"));
        EXPECT_EQ(page->state, UI::TurnState::Stop);
        // The count stays at 0 because no prize was paid; this also keeps the next case's spin
        // free, as `SpinToTheEnd` needs.
        EXPECT_EQ(Wheel().TodayTurnTimes, 0);
        EXPECT_EQ(SpinsLeft(), Left(5));
        EXPECT_EQ(Coins(), coins);
        Advance(2);
    }
    AllowLoggedError("Turn.GetReward");
    EXPECT_EQ(server.Count("Turn.GetReward"), 4);
}

TEST_F(BrokenWheelTest, APageHiddenWhileItTurnsComesBackStill) {
    server.Answer("Turn.StartTurn", JObject{{"index", 5}});
    server.Answer("Turn.GetReward", JObject{{"id", 1}, {"amount", 5000}});
    Click("spin");
    RoundTrip(server);
    Advance(1);
    ASSERT_EQ(Page()->state, UI::TurnState::Turning);
    UI::LuckTurnPage* page = Page();
    page->setVisible(false);
    Advance(UI::LuckTurnPage::SpinSeconds);
    EXPECT_EQ(server.Count("Turn.GetReward"), 0) << "nothing claimed for a spin that was not seen to its end";
    page->setVisible(true);
    Advance(0.5);
    EXPECT_EQ(page->state, UI::TurnState::Stop);
    // The server keeps the drawn slot, and gives it at the next spin without a second charge.
    SpinToTheEnd();
    // Counts the prize of the second spin alone, since the first was hidden before its end and
    // asked for none.
    EXPECT_EQ(server.Count("Turn.GetReward"), 1);
    EXPECT_TRUE(Sees("collect"));
    EXPECT_EQ(Coins(), 5000);
    Click("collect");
}

TEST_F(BrokenWheelTest, AQueryThatCannotBeReadKeepsTheCountsAndTooManySpinsLeaveNoneToTake) {
    const std::pair<const char*, JObject> queries[] = {
        {"no time", JObject{{"turnTimes", 2}}},
        {"a negative count", JObject{{"turnTimes", -3}, {"lastTurnTime", 0}}},
        {"a text", JObject{{"turnTimes", "two"}, {"lastTurnTime", 0}}},
    };
    for (const auto& [why, reply] : queries) {
        SCOPED_TRACE(why);
        server.Answer("Turn.Query", reply);
        // Both start at the value that fails, so a callback that never runs is caught. The
        // callback writes to these locals, so the round trip has to finish within the iteration.
        bool told = false;
        bool read = true;
        Wheel().Query({this, [&](bool ok) {
                           told = true;
                           read = ok;
                       }});
        RoundTrip(server);
        EXPECT_TRUE(told);
        EXPECT_FALSE(read);
        // Even the reply with a usable count of 2 changes nothing, as a reply is taken whole or
        // not at all.
        EXPECT_EQ(Wheel().TodayTurnTimes, 0);
    }
    AllowLoggedError("Turn.Query");

    server.Answer("Turn.Query", JObject{{"turnTimes", 9}, {"lastTurnTime", 100}});
    Wheel().Query();
    RoundTrip(server);
    // 9 spins of 5 would leave -4; the remainder stops at 0.
    EXPECT_EQ(Wheel().RemainTurnTimes(), 0);
    OpenWheel();
    EXPECT_EQ(SpinsLeft(), Left(0));
    const int asked = server.Count("Turn.StartTurn");
    // Calls the handler directly, because the button is disabled with no spins left and a click
    // would not get this far.
    Page()->OnStartClick();
    Advance(0.5);
    EXPECT_EQ(server.Count("Turn.StartTurn"), asked);
}

TEST_F(LuckyWheelTest, TheNoticeShowsTheRulesAndCloses) {
    for (const char* language : {"zh", "en"}) {
        for (const bool tv : {false, true}) {
            StartLoggedIn({.options = {.tv = tv}, .language = language});
            UI::LuckyTurnNoticeDialog::Show();
            Advance(0.5);
            EXPECT_TRUE(Sees(Text("LUCKY_TURN_NOTICE_TEXT")));
            Snapshot("LuckyWheel", "notice");
            Choose("noticeOk");
            EXPECT_FALSE(Sees("noticeOk"));
        }
    }
}

TEST_F(LuckyWheelTest, TheRedPointsOfTheWheelAndTheGiftsFollowTheirMarksHoweverOftenTheyAreShown) {
    StartLoggedIn({.language = "en"});
    QQuickItem* host = Build(R"(Item {
        LuckyTurnRedPoint { goRedPoint: wheelDot }
        TimeBoxRedPoint { goRedPoint: giftDot }
        Rectangle { id: wheelDot; objectName: "wheelDot"; width: 26; height: 26 }
        Rectangle { id: giftDot; objectName: "giftDot"; x: 40; width: 26; height: 26 }
    })",
                             Get("MainBoard"));
    EXPECT_TRUE(Sees("wheelDot")) << "no spin taken today";
    EXPECT_FALSE(Sees("giftDot")) << "04:00 is no gift's hour";
    NotifyMark& wheel = Wheel().NotifyMark;
    // The mark changes while the dots are hidden, so they have to read it on being shown: off, on,
    // off over the three rounds.
    for (int round = 0; round < 3; ++round) {
        host->setVisible(false);
        Advance(0.1);
        wheel.ChangeNotify(round % 2 == 1);
        host->setVisible(true);
        Advance(0.1);
        EXPECT_EQ(Sees("wheelDot"), round % 2 == 1) << "told the mark's state when shown again";
    }
    // The same mark changed in plain sight: the dot follows at once, without being hidden and
    // shown.
    wheel.ChangeNotify(false);
    EXPECT_FALSE(Sees("wheelDot"));
    wheel.ChangeNotify(true);
    EXPECT_TRUE(Sees("wheelDot"));
    Toolkit::Destroy(host);
}

} // namespace
