/*
 * Plays the online-time gift boxes from login to payout, pressing the real menu and dialog and
 * then comparing the screen, the client's module and the bag. The plain fixture uses the server
 * that the journey starts by itself, where time must really be counted; the derived one logs in to
 * a scripted server, so a test can pick the count and send replies that cannot be used. A scripted
 * reply has to be set before the step that asks for it, and a round trip or a settling wait has to
 * come before the expectations.
 */
#include "app/rewards/RewardPage.h"
#include "client/menu/MainBoard.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "rewards/model/LuckyTurnModule.h"
#include "rewards/model/OnlineGiftModule.h"
#include "rewards/model/TimeBoxModule.h"
#include "rewards/screens/OnlineGiftDialog.h"
#include "support/ScriptedServer.h"
#include "support/VirtualClock.h"
#include "toolkit/widgets/Image.h"

using namespace GameClient;

namespace {

using Testing::ScriptedServer;

// Goes through `Client::Ins` on each call, so a test that logs in several times reads the module
// of the current client. A client must have been started first.
OnlineGiftModule& Gifts() {
    return *Client::Ins->OnlineGift;
}

// The state goes over the wire as the number 1 or 0, not as a boolean. A `rewards` list of several
// entries stands for a draw of one of them.
JObject Box(int id, qint64 seconds, bool taken, JArray rewards) {
    return {{"id", id}, {"time", seconds}, {"state", taken ? 1 : 0}, {"rewards", rewards}};
}

// The same shape has two meanings: inside a box the amount is what the box gives, in a claim's
// reply it is the new total of the bag. A reply with `CoinTotal(700)` would therefore set the
// coins to 700, not add 700.
JObject CoinTotal(int amount) {
    return {{"id", 1}, {"amount", amount}};
}

/// Boxes of 300, 900 and 1800 seconds, the second of which gives one of three.
JObject Boxes(qint64 online, bool firstTaken = false) {
    // The times are thresholds on one running count, not waits that follow each other. With
    // `online` at 1000 the boxes at 300 and 900 are reached and the third is 800 seconds away.
    return {{"onlineGift",
             JArray{Box(1, 300, firstTaken, JArray{CoinTotal(200)}),
                    Box(2, 900, false,
                        JArray{CoinTotal(300), JObject{{"id", 3}, {"amount", 2}},
                               JObject{{"id", 4}, {"amount", 2}}}),
                    Box(3, 1800, false, JArray{CoinTotal(500), JObject{{"id", 2}, {"amount", 20}}})}},
            {"onlineTime", online}};
}

class OnlineGiftsTest : public Testing::RewardPageTest {
protected:
    static QString ButtonText() { return Get<Toolkit::Label>("onlineGiftTime")->Text(); }
    // A share from 0 to 1: the online time divided by the time of the next box not yet reached.
    static double Bar() { return Get<Toolkit::Image>("onlineBar")->FillAmount(); }
    void Settle() {
        // Both conditions count: the tip must be gone and the socket idle, or an expectation could
        // run ahead of a reply. The extra half second lets the screen take up the new state.
        WaitUntil([] { return !UI::WaitTip::Ins->isVisible() && Client::Ins->Network->Ws.IsIdle(); });
        Advance(0.5);
    }
};

TEST_F(OnlineGiftsTest, TheFirstBoxOpensOnceTheServerHasCountedItsTime) {
    StartLoggedIn({.language = "zh"});
    // Asserted rather than expected, because the test goes on to index the list.
    ASSERT_EQ(Gifts().BoxInfos.size(), 4u);
    // The first box is at 300 seconds, so the text starts at 05:00; some seconds may already be
    // counted by the time the menu is read, hence the 04 minutes.
    EXPECT_TRUE(ButtonText().startsWith("04:") || ButtonText() == "05:00") << "the time to the first box";
    Choose("onlineGift");
    Settle();
    EXPECT_TRUE(Sees("onlineBox4"));
    Snapshot("OnlineGifts", "waiting");
    // Too soon: the box says so and the server is not asked.
    Choose("onlineBox1Press");
    EXPECT_TRUE(Sees(Text(LString::UI_CommonTip_WaitForTime)));
    Choose("close");

    // Five minutes pass on the server's clock, the line kept alive; the client learns its count from it.
    for (int second = 0; second < 300; second += 5) {
        // This clock takes milliseconds, while `Advance` takes seconds. Sixty steps of 5000 make
        // the 300 seconds, with a request after each one so that the connection never sits silent
        // for the whole five minutes.
        Testing::VirtualClock::Get().Advance(5000);
        Ask("Turn.Query");
    }
    Gifts().Query();
    Settle();
    EXPECT_GE(Gifts().OnlineTime(), 300);
    EXPECT_TRUE(Gifts().NotifyMark.IsNotify());
    EXPECT_EQ(ButtonText(), Text(LString::UI_ONLINEGIFTBUTTON_REDPOINT));
    EXPECT_TRUE(Sees("onlineGiftDot"));
    Snapshot("OnlineGifts", "ready-menu");

    const int coins = Testing::RewardPageTest::Coins();
    Choose("onlineGift");
    Settle();
    // At 300 seconds the first box is reached, so the bar already measures against 900 and stands
    // at a third, although the first box is still untaken.
    EXPECT_NEAR(Bar(), 300.0 / 900, 0.01) << "the bar counts toward the second box";
    Snapshot("OnlineGifts", "ready");
    Choose("onlineBox1Press");
    Settle();
    ASSERT_TRUE(Sees("collect"));
    EXPECT_EQ(Testing::RewardPageTest::Coins(), coins + 200);
    Choose("collect");
    EXPECT_TRUE(Gifts().BoxInfos[0]->Rewarded);
    // The mark goes out because the one reached box is taken and the next needs 900 seconds.
    EXPECT_FALSE(Gifts().NotifyMark.IsNotify());
    Choose("onlineBox1Press");
    EXPECT_TRUE(Sees(Text(LString::UI_CommonTip_Rewarded)));
    Choose("close");
    Advance(1);
    // From about 300 to 900 seconds leaves 600, which is 10:00, or 09 minutes and some seconds
    // once a little time has passed.
    EXPECT_TRUE(ButtonText().startsWith("10:") || ButtonText().startsWith("09:"))
        << ButtonText().toStdString();
    // Asks the server itself, which proves that the claim was recorded there and not just in the
    // client's copy.
    EXPECT_EQ(Ask("OnlineGift.Query")["onlineGift"][0]["state"].AsInt(), 1);
}

class ScriptedGiftsTest : public OnlineGiftsTest {
protected:
    void Launch(const JObject& boxes, bool tv = false) {
        // The login and the boxes are scripted before the start, since the login itself already
        // sends the query.
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", 7}, {"name", "Ann"}});
        server.Answer("OnlineGift.Query", boxes);
        StartLoggedIn({.options = {.tv = tv, .server = server.Url()}, .language = "en"});
    }
    ScriptedServer server;
};

TEST_F(ScriptedGiftsTest, TheCountGoesOnBetweenQueriesAndStopsOnceEveryBoxIsReached) {
    // Three seconds short of the first box, so the button shows less than ten seconds left, and
    // the 4.5 seconds below carry the count to about 301 with no new reply from the server.
    Launch(Boxes(297));
    EXPECT_EQ(server.Count("OnlineGift.Query"), 2) << "asked twice after the login";
    EXPECT_TRUE(ButtonText().startsWith("00:0")) << ButtonText().toStdString();
    Advance(4.5);
    EXPECT_GE(Gifts().OnlineTime(), 300);
    EXPECT_EQ(ButtonText(), Text(LString::UI_ONLINEGIFTBUTTON_REDPOINT));
    Choose("onlineGift");
    EXPECT_NEAR(Bar(), 300.0 / 900, 0.01);
    Choose("close");

    // Every box reached, the first untaken: the count stops and the bar is full at the last box's time.
    server.Answer("OnlineGift.Query", Boxes(1799));
    // The count restarts at 1799, one second before the last box, and the three seconds that
    // follow take it over 1800.
    Gifts().Query();
    RoundTrip(server);
    Advance(3);
    Choose("onlineGift");
    // Read after the last box is reached and compared after three more seconds; a count still
    // running would differ by about 3.
    const qint64 counted = Gifts().OnlineTime();
    Advance(3);
    EXPECT_TRUE(Gifts().IsOver);
    EXPECT_GE(counted, 1800);
    EXPECT_EQ(Gifts().OnlineTime(), counted) << "nothing is left to count toward";
    EXPECT_DOUBLE_EQ(Bar(), 1);
    EXPECT_EQ(Get<Toolkit::Label>("onlineTime")->Text(), "30:00");
    Snapshot("OnlineGifts", "all-reached");
    Choose("close");

    // All taken: the button says so.
    JObject taken = Boxes(1900);
    for (JToken box : taken["onlineGift"].AsArray())
        box.AsObject()["state"] = 1;
    server.Answer("OnlineGift.Query", taken);
    Gifts().Query();
    RoundTrip(server);
    Advance(1);
    // A reached box still untaken would give the red point's text instead, as above.
    EXPECT_EQ(ButtonText(), Text(LString::UI_ONLINEGIFTBUTTON_UPDATE));
}

TEST_F(ScriptedGiftsTest, ADrawnBoxShowsTheRewardThatTheServerDrewAndABadDrawChangesNothing) {
    // The first box is taken, the second reached and the third not, which leaves box 2 as the one
    // to claim.
    Launch(Boxes(1000, true));
    Choose("onlineGift");
    // The draw is numbered from 1, so 0 and 4 both miss a list of three. The last two replies use
    // a valid 1, which leaves the rewards as their sole fault.
    const std::pair<const char*, JObject> broken[] = {
        {"drawn 0", JObject{{"isRandom", true}, {"randomId", 0}, {"rewards", JArray{CoinTotal(700)}}}},
        {"drawn 4 of 3", JObject{{"isRandom", true}, {"randomId", 4}, {"rewards", JArray{CoinTotal(700)}}}},
        {"no totals", JObject{{"isRandom", true}, {"randomId", 1}}},
        {"an unknown item", JObject{{"isRandom", true},
                                    {"randomId", 1},
                                    {"rewards", JArray{JObject{{"id", 987654}, {"amount", 1}}}}}},
    };
    const int coins = Testing::RewardPageTest::Coins();
    for (const auto& [why, reply] : broken) {
        SCOPED_TRACE(why);
        server.Answer("OnlineGift.GetReward", reply);
        Click("onlineBox2Press");
        RoundTrip(server);
        Advance(0.5);
        EXPECT_FALSE(Sees("collect"));
        EXPECT_FALSE(Gifts().BoxInfos[1]->Rewarded);
        // The first two replies carry a total of 700 coins, so a client that stored the total
        // before checking the draw would be caught here.
        EXPECT_EQ(Testing::RewardPageTest::Coins(), coins);
    }
    AllowLoggedError("OnlineGift.GetReward");

    // The second of three: two undo cards, and only they are shown.
    server.Answer(
        "OnlineGift.GetReward",
        JObject{{"isRandom", true}, {"randomId", 2}, {"rewards", JArray{JObject{{"id", 3}, {"amount", 7}}}}});
    Click("onlineBox2Press");
    RoundTrip(server);
    Advance(0.5);
    // The request names the box by its id 2, not by its index 1 in `BoxInfos`. The last frame is
    // read because the broken rounds sent claims too.
    EXPECT_EQ(server.Frames("OnlineGift.GetReward").back()["P"].ToString(), R"({"id":2})");
    ASSERT_TRUE(Sees("collect"));
    // The two numbers have different sources: the shown 2 is the drawn entry of the box, while the
    // 7 in the bag is the total from the reply.
    EXPECT_TRUE(Sees("x2"));
    EXPECT_FALSE(Sees("x300"));
    EXPECT_EQ(Held(3), 7) << "the bag takes the server's total";
    Snapshot("OnlineGifts", "drawn");
    Click("collect");
    Advance(0.5);
    EXPECT_TRUE(Gifts().BoxInfos[1]->Rewarded);
}

TEST_F(ScriptedGiftsTest, AFailedOrBrokenQueryKeepsTheBoxesAndFewerBoxesThanCellsShowWhatThereIs) {
    Launch(JObject{{"onlineGift", JArray{Box(1, 300, false, JArray{CoinTotal(200)}),
                                         Box(2, 900, false, JArray{CoinTotal(300)})}},
                   {"onlineTime", 10}});
    // An empty optional stands for a refusal. The last reply carries a time of 90, so that taking
    // the time while rejecting the box would show.
    const std::pair<const char*, std::optional<JObject>> queries[] = {
        {"refused", std::nullopt},
        {"no time", JObject{{"onlineGift", JArray{}}}},
        {"a box without rewards",
         JObject{{"onlineGift", JArray{JObject{{"id", 5}, {"time", 60}, {"state", 0}}}}, {"onlineTime", 90}}},
    };
    for (const auto& [why, reply] : queries) {
        SCOPED_TRACE(why);
        if (reply)
            server.Answer("OnlineGift.Query", *reply);
        else
            server.Refuse("OnlineGift.Query", "Not now");
        bool told = false;
        // The callback must run on failure as well, or a caller waiting for it would hang. Its
        // argument is ignored here.
        Gifts().Query({this, [&](bool) { told = true; }});
        RoundTrip(server);
        EXPECT_TRUE(told);
        // Neither the empty list nor the single bad box may replace the two boxes, not even in
        // part.
        EXPECT_EQ(Gifts().BoxInfos.size(), 2u);
        EXPECT_LT(Gifts().OnlineTime(), 90);
    }
    AllowLoggedError("OnlineGift.Query");
    Choose("onlineGift");
    EXPECT_TRUE(Sees("onlineBox2"));
    EXPECT_FALSE(Sees("onlineBox3"));
    Snapshot("OnlineGifts", "two-boxes");
    Choose("close");

    // No boxes at all: the button keeps its name, and its dialog asks the server before it opens.
    server.Answer("OnlineGift.Query", JObject{{"onlineGift", JArray{}}, {"onlineTime", 5}});
    // An empty list together with a time is a valid reply and does clear the boxes, unlike the
    // empty list without a time above.
    Gifts().Query();
    RoundTrip(server);
    Advance(0.5);
    EXPECT_FALSE(Sees("onlineGiftTime")) << "nothing to count";
    EXPECT_TRUE(Sees(Text("MAIN_BOARD_ONLINE_GIFT")));
    const int asked = server.Count("OnlineGift.Query");
    Choose("onlineGift");
    RoundTrip(server);
    Advance(0.5);
    EXPECT_EQ(server.Count("OnlineGift.Query"), asked + 1);
    EXPECT_FALSE(Sees("onlineBox1"));
}

TEST_F(ScriptedGiftsTest, TheSyncChainAsksInItsOrderOnceEachAndReachesTheMenuWhateverTheRepliesAre) {
    const QStringList ours{"OnlineGift.Query", "Turn.Query", "TimeBox.Query", "SignIn.GetState"};
    // Filters the server's whole log down to these four actions. The log keeps growing over the
    // rounds, so each round remembers its length and compares just what came after it.
    const auto asked = [this, &ours] {
        QStringList order = server.Actions();
        order.removeIf([&ours](const QString& action) { return !ours.contains(action); });
        return order;
    };
    // Each a reply that none of the steps can read.
    for (const JToken& broken : {JToken("x"), JToken(JArray{1}), JToken(JObject{{"onlineGift", 3}})}) {
        SCOPED_TRACE(broken.ToString().toStdString());
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", 7}, {"name", "Ann"}});
        for (const QString& action : ours)
            server.Answer(action, broken);
        const int before = int(asked().size());
        StartLoggedIn({.options = {.server = server.Url()}, .language = "en"});
        EXPECT_TRUE(UI::MainBoard::InMainBoard);
        EXPECT_EQ(asked().mid(before), (QStringList{"OnlineGift.Query", "OnlineGift.Query", "Turn.Query",
                                                    "TimeBox.Query", "SignIn.GetState"}));
        // Nothing may be half read: each module stays as empty as before its query, and the failed
        // step does not hold up the next.
        EXPECT_TRUE(Gifts().BoxInfos.empty());
        EXPECT_FALSE(Client::Ins->TimeBox->HasInfos());
        EXPECT_EQ(Client::Ins->LuckyTurn->TodayTurnTimes, 0);
    }
    AllowLoggedError("cannot be read");
}

} // namespace
