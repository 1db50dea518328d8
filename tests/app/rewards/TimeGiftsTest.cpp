/*
 * Follows the midday and evening gifts through their hours by moving a virtual clock and watching
 * the page, the menu's dialog, the red point and the bag. The first tests play against the server
 * that the journey starts by itself, which judges the hours and the claims; the later ones script
 * its replies to see what the client does with refusals and with answers it cannot read. The clock
 * has to be set before the login, as the first query already depends on it, and after each jump
 * some time must run before the screen follows.
 */
#include "app/rewards/RewardPage.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "rewards/model/TimeBoxModule.h"
#include "rewards/screens/GiftDialog.h"
#include "rewards/screens/GiftPage.h"
#include "support/ScriptedServer.h"
#include "support/VirtualClock.h"

using namespace GameClient;

namespace {

using Testing::ScriptedServer;
using Testing::VirtualClock;

/// Seconds into a day of UTC, the zone of the tests: the midday window is 11 to 14, the evening's 18 to 21.
constexpr qint64 Hour = 3600;
constexpr qint64 Day = 24 * Hour;

void SetClock(qint64 hourOfDay) {
    // Takes off the part of the start second that lies within its day, which leaves midnight UTC.
    // The argument is in seconds in spite of its name: `11 * Hour + 1800` is 41400, or 11:30. Each
    // call counts from the same midnight, not from the previous setting.
    const qint64 midnight = Testing::Test::StartSecond - Testing::Test::StartSecond % Day;
    VirtualClock::Get().SetUnixSeconds(midnight + hourOfDay);
}

TimeBoxModule& Gifts() {
    // The module behind the page. The menu's gift dialog sends requests of its own, so this one
    // learns of a claim made there through a query.
    return *Client::Ins->TimeBox;
}

class TimeGiftsTest : public Testing::RewardPageTest {
protected:
    void OpenGifts() { ShowPage("GiftPage", "giftPage"); }
    static bool Shows(const QString& part) { return Sees(part); }
    /// The slot's button as the player sees it: "take", "video" or "wait", and whether the seal shows.
    static QString Button(const QString& slot) {
        // The take button is looked for first, so it wins if both parts are visible.
        if (Sees(slot + "Take"))
            return "take";
        if (Sees(slot + "Video"))
            return "video";
        // Concluded from the absence of the other two, so a page that is not open gives this
        // answer as well. Open the page before relying on it.
        return "wait";
    }
    void Settle() {
        // A reply may still be under way after the tip has gone, so the socket must be idle too.
        WaitUntil([] { return !UI::WaitTip::Ins->isVisible() && Client::Ins->Network->Ws.IsIdle(); });
        Advance(0.5);
    }
};

TEST_F(TimeGiftsTest, TheMiddayGiftIsTakenInItsHoursOnceAndTheMissedEveningOneByVideo) {
    // Half past eleven: inside the midday window and well before the evening's at 18.
    SetClock(11 * Hour + 1800);
    StartLoggedIn({.language = "zh"});
    ASSERT_TRUE(Gifts().HasInfos());
    EXPECT_TRUE(Gifts().NotifyMark.IsNotify()) << "the midday gift can be taken";
    OpenGifts();
    EXPECT_EQ(Button("middayGift"), "take");
    EXPECT_EQ(Button("eveningGift"), "wait");
    EXPECT_TRUE(Sees(Text(LString::UI_TIMEGIFTITEM_SETDATA_2)));
    Snapshot("TimeGifts", "midday");

    const int coins = Coins();
    Click("middayGiftTake");
    Settle();
    ASSERT_TRUE(Sees("collect"));
    EXPECT_TRUE(Sees("x500"));
    // The coins are counted before the press, so the check holds for whatever balance the player
    // starts with.
    EXPECT_EQ(Coins(), coins + 500) << "the gift's coins are in the bag";
    Click("collect");
    Advance(0.5);
    EXPECT_TRUE(Gifts().MiddleInfo->RewardState);
    EXPECT_FALSE(Gifts().NotifyMark.IsNotify());
    EXPECT_EQ(Button("middayGift"), "take") << "in its hours the button stays, beside the seal";
    Snapshot("TimeGifts", "taken");
    // The server holds it taken: a second press is refused and pays nothing.
    Click("middayGiftTake");
    Settle();
    EXPECT_FALSE(Sees("collect"));
    EXPECT_EQ(Coins(), coins + 500);

    // The evening passes untaken; the page follows the hour while it is open.
    SetClock(22 * Hour);
    // The server's day has turned meanwhile, at midnight of UTC+8, and the client asks again.
    Advance(1.5);
    Settle();
    // At 22:00 the evening window has closed at 21 with its gift untaken, the one case in which a
    // video is offered.
    EXPECT_EQ(Button("eveningGift"), "video");
    EXPECT_EQ(Button("middayGift"), "wait") << "a taken gift has no video after its hours";
    Snapshot("TimeGifts", "missed");
    Click("eveningGiftVideo");
    // Six seconds let the video run to its end before the claim goes out.
    Advance(6);
    Settle();
    ASSERT_TRUE(Sees("collect"));
    // The 500 of midday and 800 for the evening: the video pays the missed gift.
    EXPECT_EQ(Coins(), coins + 1300);
    Click("collect");
    Advance(0.5);
    EXPECT_EQ(Button("eveningGift"), "wait");
    // Asked of the server directly, so both claims are known to be stored there and not just shown
    // by the client.
    const JToken state = Ask("TimeBox.Query");
    EXPECT_TRUE(state["middle"]["state"].AsBool());
    EXPECT_TRUE(state["evening"]["state"].AsBool());
}

TEST_F(TimeGiftsTest, OnTvAMissedGiftWaitsForTomorrowAndTheRedPointFollowsTheWindow) {
    SetClock(10 * Hour);
    StartLoggedIn({.options = {.tv = true}, .language = "en"});
    // 3540 seconds are 59 minutes, which makes it 10:59, the last minute before the window.
    SetClock(10 * Hour + 3540);
    Advance(0.1);
    EXPECT_FALSE(Gifts().NotifyMark.IsNotify()) << "10:59 is before the window";
    OpenGifts();
    EXPECT_EQ(Button("middayGift"), "wait");
    // The window includes its start: at exactly 11:00 the gift is open.
    SetClock(11 * Hour);
    Advance(0.5);
    EXPECT_TRUE(Gifts().NotifyMark.IsNotify()) << "11:00 opens it";
    EXPECT_EQ(Button("middayGift"), "take");
    // Its end is excluded: at exactly 14:00 the gift is already missed.
    SetClock(14 * Hour);
    Advance(0.5);
    EXPECT_FALSE(Gifts().NotifyMark.IsNotify());
    EXPECT_EQ(Button("middayGift"), "wait") << "no videos on TV";
    EXPECT_TRUE(Sees(Text(LString::UI_TIMEGIFTITEM_SETDATA_3)));
    Snapshot("TimeGifts", "over");
}

TEST_F(TimeGiftsTest, TheGiftButtonsDialogTakesTheGiftThatThePageThenShowsTaken) {
    SetClock(12 * Hour);
    for (const char* language : {"zh", "en"}) {
        for (const bool tv : {false, true}) {
            StartLoggedIn({.options = {.tv = tv}, .language = language});
            Advance(1.5);
            // The glow tells that a gift can be taken; it is looked for again at the end, when it
            // must be gone.
            EXPECT_TRUE(Sees("giftGlow")) << "a gift can be taken";
            Choose("gift");
            Settle();
            EXPECT_EQ(Get<Toolkit::Label>("giftHours")->Text(), "11:00-14:00");
            EXPECT_EQ(Get<Toolkit::Label>("giftCoins")->Text(), "+500");
            Snapshot("TimeGifts", "dialog");
        }
    }
    // The four rounds above open the dialog without claiming, so the midday gift is still there to
    // take in this login.
    StartLoggedIn({.language = "en"});
    const int coins = Coins();
    Choose("gift");
    Settle();
    Choose("takeGift");
    Settle();
    // The text has a placeholder for the amount, which the test fills in as the dialog does.
    EXPECT_TRUE(Sees(Text(LString::UI_GIFTDIALOG_ONGETCLICK).replace("{0}", "500")));
    EXPECT_EQ(Coins(), coins + 500) << "the coins reach the bag";
    EXPECT_FALSE(Sees("takeGift"));
    // One claim for the window, whichever screen takes it.
    Gifts().Query();
    Settle();
    // The claim was made through the dialog, and the page's module reports it after its query:
    // both screens share one claim on the server.
    EXPECT_TRUE(Gifts().MiddleInfo->RewardState);
    // Opened again, it offers the evening's gift, not yet in its hours.
    Advance(3);
    Choose("gift");
    Settle();
    EXPECT_EQ(Get<Toolkit::Label>("giftHours")->Text(), "18:00-21:00");
    // It is still 12 o'clock, so the press is answered with a message and the coins stay as they
    // were.
    Choose("takeGift");
    EXPECT_TRUE(Sees(Text(LString::Not_In_Gift_Time)));
    EXPECT_EQ(Coins(), coins + 500);
    Choose("close");
    Advance(1.5);
    // Midday is taken and the evening has not begun, so nothing is left to glow for.
    EXPECT_FALSE(Sees("giftGlow"));
}

class BrokenGiftsTest : public TimeGiftsTest {
protected:
    void Launch(std::optional<JObject> query) {
        // Noon lies inside the midday window, so when the page offers nothing the cause is the
        // missing state and not the hour.
        SetClock(12 * Hour);
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", 7}, {"name", "Ann"}});
        // An empty optional makes the server refuse the query; a value is sent as its answer.
        if (query)
            server.Answer("TimeBox.Query", *query);
        else
            server.Refuse("TimeBox.Query", "Not now");
        StartLoggedIn({.options = {.server = server.Url()}, .language = "en"});
    }
    ScriptedServer server;
};

TEST_F(BrokenGiftsTest, APageOpenedBeforeAnyQueryCouldBeReadShowsTheHoursAndOffersNothing) {
    // The third reply has both gifts in place but a text where a boolean belongs, so checking that
    // the fields exist is not enough.
    const std::pair<const char*, std::optional<JObject>> queries[] = {
        {"refused", std::nullopt},
        {"no evening", JObject{{"middle", JObject{{"state", false}}}}},
        {"a text", JObject{{"middle", JObject{{"state", "no"}}}, {"evening", JObject{{"state", false}}}}},
    };
    for (const auto& [why, query] : queries) {
        SCOPED_TRACE(why);
        Launch(query);
        EXPECT_FALSE(Gifts().HasInfos());
        EXPECT_TRUE(Client::Ins->Network->IsLogin()) << "the login goes on";
        OpenGifts();
        EXPECT_EQ(Button("middayGift"), "wait");
        // The hours are shown without any state from the server; 11 and 14 fill the two
        // placeholders.
        EXPECT_TRUE(Sees(Text(LString::UI_TIMEGIFTITEM_SETDATA).replace("{0}", "11").replace("{1}", "14")));
        AllowLoggedError("TimeBox.Query");
    }
    Snapshot("TimeGifts", "unknown");

    // A good answer then, and a broken one after it, which keeps what the good one said.
    server.Answer("TimeBox.Query",
                  JObject{{"middle", JObject{{"state", true}}}, {"evening", JObject{{"state", false}}}});
    Gifts().Query();
    RoundTrip(server);
    ASSERT_TRUE(Gifts().HasInfos());
    server.Answer("TimeBox.Query", JObject{{"middle", JObject{}}});
    Gifts().Query();
    RoundTrip(server);
    // The good answer said true on purpose: had the broken one reset the state to false, it would
    // show here.
    EXPECT_TRUE(Gifts().MiddleInfo->RewardState);
}

TEST_F(BrokenGiftsTest, AClaimThatCannotBeReadChangesNothingAndAGoodOneReachesTheBag) {
    Launch(JObject{{"middle", JObject{{"state", false}}}, {"evening", JObject{{"state", false}}}});
    OpenGifts();
    const int coins = Coins();
    // The last claim has a reward that could be paid but no state, and the third a good state with
    // an item the client does not know. Either half alone must not be applied.
    const std::pair<const char*, std::optional<JObject>> claims[] = {
        {"refused", std::nullopt},
        {"no reward", JObject{{"state", true}}},
        {"an unknown item", JObject{{"state", true}, {"reward", JObject{{"id", 987654}, {"amount", 5}}}}},
        {"no state", JObject{{"reward", JObject{{"id", 1}, {"amount", coins + 500}}}}},
    };
    for (const auto& [why, reply] : claims) {
        SCOPED_TRACE(why);
        if (reply)
            server.Answer("TimeBox.GetReward", *reply);
        else
            server.Refuse("TimeBox.GetReward", "Not in its hours");
        Click("middayGiftTake");
        RoundTrip(server);
        Advance(0.5);
        EXPECT_FALSE(Sees("collect"));
        EXPECT_FALSE(Gifts().MiddleInfo->RewardState);
        EXPECT_EQ(Coins(), coins);
        // Lets the messages of this round pass before the next claim is pressed.
        Advance(3);
    }
    AllowLoggedError("TimeBox.GetReward");

    server.Answer("TimeBox.GetReward",
                  JObject{{"state", true}, {"reward", JObject{{"id", 1}, {"amount", coins + 500}}}});
    Click("middayGiftTake");
    RoundTrip(server);
    Advance(0.5);
    // Midday is asked for as type 1. The last frame is the good claim, since the failed rounds
    // sent theirs before it.
    EXPECT_EQ(server.Frames("TimeBox.GetReward").back()["P"].ToString(), R"({"type":1})");
    EXPECT_TRUE(Sees("collect"));
    EXPECT_EQ(Coins(), coins + 500);
}

TEST_F(BrokenGiftsTest, TheGiftDialogWithoutAStateThatCanBeReadOffersNothingToTake) {
    Launch(JObject{{"middle", JObject{{"state", false}}}, {"evening", JObject{{"state", false}}}});
    // The reply gives the midday window a start but no end and says nothing of the evening, so no
    // hours can be made from it.
    server.Answer("Gift.GetState",
                  JObject{{"gift", JObject{{"middle", JObject{{"start", 11}}}}}, {"middle", false}});
    UI::GiftDialog::Show();
    RoundTrip(server);
    Advance(0.5);
    ExpectLoggedError("Gift.GetState");
    EXPECT_TRUE(Get<Toolkit::Label>("giftHours")->Text().isEmpty());
    Click("takeGift");
    Advance(0.5);
    // With no state to go by, the press must not reach the server at all: the count of claims
    // stays at 0.
    EXPECT_EQ(server.Count("Gift.Gift"), 0);
}

} // namespace
