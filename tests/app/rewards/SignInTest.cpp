/*
 * Checks the daily sign-in against a scripted server: when the dialog opens by itself, how the
 * seven cells look, and what a claim does to the day, the bag and the menu's red point. Each test
 * launches with a sign state, reads the cells back through their QML properties, then scripts the
 * reply to a claim before pressing the button. Amounts in those replies are totals for the bag, so
 * the tests note the coins first and build the replies on that number. Replies that are refused or
 * cannot be used must leave the state as it was.
 */
#include "client/core/Client.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "journeys/Journey.h"
#include "rewards/model/SignModule.h"
#include "rewards/screens/DailySignDialog.h"
#include "social/model/BagModule.h"
#include "social/model/ItemModule.h"
#include "social/model/PlayerModule.h"
#include "support/ScriptedServer.h"
#include "toolkit/widgets/Button.h"

using namespace GameClient;

namespace {

using Testing::ScriptedServer;

/// Seven rewards: coins of 15, 20, …, a hint card on day 5, bamboo on day 7.
JArray Week() {
    // The coin count is 10 + 5 × day: 15 on day 1, 30 on day 4, 40 on day 6. Days 5 and 7 share
    // the propId 102 and differ in type, so an item is known by both fields together.
    JArray days;
    for (int day = 1; day <= 7; ++day) {
        if (day == 5)
            days.Add(JObject{{"type", 1}, {"propId", 102}, {"count", 2}});
        else if (day == 7)
            days.Add(JObject{{"type", 0}, {"propId", 102}, {"count", 10}});
        else
            days.Add(JObject{{"type", 0}, {"propId", 101}, {"count", 10 + 5 * day}});
    }
    return days;
}

// `cur` counts the days already signed in the cycle, from 0 to 7. With `cur` at 3 and `today`
// false, days 1 to 3 are sealed and day 4 is the one to sign.
JObject State(int cur, bool today, bool twice = false, JToken sign = Week()) {
    return {{"today", today}, {"double", twice}, {"cur", cur}, {"sign", sign}};
}

int CoinID() {
    // Looked up by type instead of written as a number. The result is used without a check, so the
    // client must be running with its items loaded.
    return Client::Ins->Item->FindItemByType(ItemType::Coin)->ID;
}
int Coins() {
    // A bag without an entry for coins counts as 0.
    const ItemInfo* coins = Client::Ins->Bag->AcquireItemInfo(ItemType::Coin);
    return coins ? coins->Amount : 0;
}

/// A cell as the player sees it.
struct Day {
    bool sealed;
    bool today;
    QString count;
};

Day Shown(int day) {
    // Works while the dialog is open, since it reads the live cell. A hidden count label gives an
    // empty string whatever text it still holds, because the player would not see it.
    auto* cell = Testing::WindowTest::Get<UI::DailySignItem>(QString("day%1").arg(day));
    const auto part = [cell](const char* name) { return cell->property(name).value<QQuickItem*>(); };
    const auto* count = cell->property("countLabel").value<Toolkit::Label*>();
    return {part("signFlag")->isVisible(), part("selectBg")->isVisible(),
            count->isVisible() ? count->Text() : ""};
}

class SignInTest : public Testing::Journey {
protected:
    void Launch(const JObject& state, const QString& language = "en", bool tv = false) {
        // Both replies must be in place before the start, as the login leads straight to the
        // request for the sign state.
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", 7}, {"name", "Ann"}});
        server.Answer("SignIn.GetState", state);
        // Not `Begin`, which closes what opens over the main menu by itself.
        Start({.options = {.tv = tv, .server = server.Url()}, .language = language});
        // A Chinese player without a location is asked for one first, which these tests are not about.
        Client::Ins->Player->SetShowLocalTip(false);
        // Either end is accepted: an unsigned day brings up the dialog, other states leave the
        // player in the main menu. The wait tip must be gone in both cases.
        WaitUntil([] {
            return (UI::MainBoard::InMainBoard || UI::DailySignDialog::isShow()) &&
                   !UI::WaitTip::Ins->isVisible();
        });
        RoundTrip(server);
        Advance(0.5);
    }
    // Quitting in this class's own destructor lets the client leave while `server`, a member,
    // still exists.
    ~SignInTest() override { Quit(); }

    static SignModule& Sign() { return *Client::Ins->Sign; }
    static bool MenuPointLit() { return Sees("signDot"); }

    ScriptedServer server;
};

TEST_F(SignInTest, AnUnsignedDayOpensTheDialogAfterTheLoginAndSigningSealsTheDayAndTakesTheServersTotal) {
    Launch(State(3, false));
    ASSERT_TRUE(UI::DailySignDialog::isShow()) << "the day is not signed, so the dialog opens by itself";
    EXPECT_EQ(server.Count("SignIn.GetState"), 1);
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const Day shown = Shown(day);
        EXPECT_EQ(shown.sealed, day <= 3);
        EXPECT_EQ(shown.today, day == 4);
        // With three days signed, days 1 to 3 and day 7 give an empty text, day 4 gives x30, day 5
        // x2 and day 6 x40.
        const QString count = day <= 3 || day == 7 ? "" : day == 5 ? "x2" : QString("x%1").arg(10 + 5 * day);
        EXPECT_EQ(shown.count, count) << "a signed day and the box of day 7 show no count";
    }
    EXPECT_TRUE(Sees("signToday"));
    EXPECT_FALSE(Sees("signDouble")) << "the video is for a day already signed";
    Snapshot("SignIn", "unsigned");

    const int before = Coins();
    // Day 4 is worth 30 coins, and the reply states the bag's new total, `before + 30`.
    server.Answer("SignIn.GetReward",
                  JObject{{"cur", 4},
                          {"today", true},
                          {"double", false},
                          {"rewards", JObject{{"id", CoinID()}, {"amount", before + 30}}}});
    Click("signToday");
    RoundTrip(server);
    EXPECT_EQ(server.Frames("SignIn.GetReward").back()["P"].ToString(), R"({"isdouble":false})");
    // The message names the gain of 30, not the total that the reply carried.
    EXPECT_TRUE(Sees(LocalizedUtil::t(LString::GAMECLIENT_SIGNITEMINF_SIGNITEMINFO_1,
                                      Client::Ins->Item->FindItemById(CoinID())->Name, 30)));
    EXPECT_EQ(Coins(), before + 30) << "the bag holds the server's total";
    Advance(1.2);
    EXPECT_TRUE(Shown(4).sealed);
    EXPECT_FALSE(Shown(4).today);
    EXPECT_FALSE(Sees("signToday"));
    ASSERT_TRUE(Sees("signDouble"));
    EXPECT_FALSE(Sign().NotifyMark.IsNotify());
    Snapshot("SignIn", "signed");

    // The same reward again, for a video watched to its end.
    server.Answer("SignIn.GetReward",
                  JObject{{"cur", 4},
                          {"today", true},
                          {"double", true},
                          {"rewards", JObject{{"id", CoinID()}, {"amount", before + 60}}}});
    Click("signDouble");
    // The claim is sent after the video, so time is run forward first and the test then waits for
    // the second request; the first one was the plain signing.
    Advance(5);
    WaitUntil([&] { return server.Count("SignIn.GetReward") == 2; });
    RoundTrip(server);
    Advance(0.5);
    EXPECT_EQ(server.Frames("SignIn.GetReward").back()["P"].ToString(), R"({"isdouble":true})");
    // The doubled reward adds another 30 to the first, and the total again comes from the server.
    EXPECT_EQ(Coins(), before + 60);
    // The button stays in sight but is disabled, so the reward cannot be doubled twice.
    EXPECT_FALSE(Get<Toolkit::Button>("signDouble")->isEnabled());

    Back();
    Advance(0.5);
    EXPECT_FALSE(UI::DailySignDialog::isShow());
    EXPECT_FALSE(MenuPointLit());
}

TEST_F(SignInTest, TheMenuPointShowsAnUnsignedDayAndTheButtonOpensTheDialog) {
    for (const char* language : {"en", "zh"}) {
        // No day is signed yet, which makes day 1 today's cell. The third argument starts the TV
        // edition, where the red point has to do the inviting.
        Launch(State(0, false), language, true);
        EXPECT_FALSE(UI::DailySignDialog::isShow()) << "on TV the dialog waits for the player";
        EXPECT_TRUE(MenuPointLit());
        Choose("sign");
        Advance(0.5);
        ASSERT_TRUE(UI::DailySignDialog::isShow());
        EXPECT_TRUE(Shown(1).today);
        Snapshot("SignIn", "unsigned");
    }
}

TEST_F(SignInTest, ASignedDayOpensNothingAndADayOutsideTheCycleOrAShortWeekChangesNothing) {
    // Each reply is malformed in its own way; the login still reaches the main menu, once told.
    const std::pair<const char*, JObject> broken[] = {
        {"day 8", State(8, false)},
        {"day -1", State(-1, false)},
        {"six rewards",
         State(2, false, false, JArray{Week()[0], Week()[1], Week()[2], Week()[3], Week()[4], Week()[5]})},
        {"no today", JObject{{"double", false}, {"cur", 1}, {"sign", Week()}}},
        {"an unknown item",
         State(2, false, false,
               [] {
                   // The index starts at 0, so the unknown item lands on day 4 and the other six
                   // rewards stay valid: one bad entry is enough to reject the whole state.
                   JArray days;
                   for (int i = 0; i < 7; ++i)
                       days.Add(i == 3 ? JToken(JObject{{"type", 5}, {"propId", 987654}, {"count", 1}})
                                       : Week()[i]);
                   return days;
               }())},
    };
    for (const auto& [why, state] : broken) {
        SCOPED_TRACE(why);
        Launch(state);
        // The state is dropped as a whole, which is why neither the dialog nor the red point has
        // anything to show.
        EXPECT_FALSE(Sign().Info.has_value());
        EXPECT_FALSE(UI::DailySignDialog::isShow());
        EXPECT_FALSE(MenuPointLit());
        ExpectLoggedError("SignIn.GetState");

        // The button asks again, and opens nothing on the same reply.
        const int asked = server.Count("SignIn.GetState");
        Click("sign");
        RoundTrip(server);
        Advance(0.5);
        // Without a state the button has to ask the server anew; exactly one more request shows
        // that it neither gives up nor repeats itself.
        EXPECT_EQ(server.Count("SignIn.GetState"), asked + 1);
        EXPECT_FALSE(UI::DailySignDialog::isShow());
        ExpectLoggedError("SignIn.GetState");
    }

    // The last valid value: a finished cycle with today signed must be read normally and not be
    // taken for a day out of range.
    Launch(State(7, true));
    EXPECT_FALSE(UI::DailySignDialog::isShow()) << "a signed day opens nothing by itself";
    EXPECT_FALSE(MenuPointLit());
}

TEST_F(SignInTest, AClaimThatFailsOrCannotBeReadKeepsTheDayAndTheBag) {
    // Six days are signed, so the claim is for day 7, the end of the cycle.
    Launch(State(6, false, false), "zh");
    ASSERT_TRUE(UI::DailySignDialog::isShow());
    EXPECT_FALSE(Shown(7).count.size()) << "the box of day 7";
    Snapshot("SignIn", "unsigned");
    const int before = Coins();
    // The reply for day 9 carries 500 extra coins, so a client that paid before checking the day
    // would be noticed. The other two are valid in their day and fail on the reward alone.
    const std::pair<const char*, std::optional<JObject>> replies[] = {
        {"refused", std::nullopt},
        {"day 9", JObject{{"cur", 9},
                          {"today", true},
                          {"double", false},
                          {"rewards", JObject{{"id", CoinID()}, {"amount", before + 500}}}}},
        {"no reward", JObject{{"cur", 7}, {"today", true}, {"double", false}}},
        {"an unknown item", JObject{{"cur", 7},
                                    {"today", true},
                                    {"double", false},
                                    {"rewards", JObject{{"id", 987654}, {"amount", 3}}}}},
    };
    for (const auto& [why, reply] : replies) {
        SCOPED_TRACE(why);
        if (reply)
            server.Answer("SignIn.GetReward", *reply);
        else
            server.Refuse("SignIn.GetReward", "Already signed");
        Click("signToday");
        RoundTrip(server);
        Advance(0.5);
        EXPECT_TRUE(Sees(LocalizedUtil::t(LString::UI_DAILYSIGNDIALOG_ONSIGNCLICK_1)));
        EXPECT_EQ(Coins(), before);
        // The day must not advance even where the reply said 7 and signed, because its reward
        // could not be given. The button then stays for another try.
        EXPECT_EQ(Sign().Info->CurrentDay, 6);
        EXPECT_FALSE(Sign().Info->TodaySigned);
        EXPECT_TRUE(Sees("signToday"));
        EXPECT_TRUE(Sign().NotifyMark.IsNotify());
        // Gives the message time to leave, so that the next round does not find this one's text.
        Advance(3);
    }
    AllowLoggedError("SignIn.GetReward");
}

} // namespace
