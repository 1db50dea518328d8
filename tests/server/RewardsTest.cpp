/*
 * Plays a client against a test server and checks what it hands out for sign-ins, wheel spins,
 * timed gifts, online time, activities, merges, house ads and the store channel. Requests go over
 * the connection `me` or as web forms, while Sql() prepares or inspects the stored rows directly.
 * The tests move the server's clock through `now`, which is how they reach the next day, the edge
 * of a window or the end of a limit. A refusal is often followed by a look at the bag or the
 * state, because it must change nothing.
 */
#include "server/Operator.h"
#include "server/ServerTest.h"
#include "server/base/Files.h"
#include "server/base/Messages.h"

#include <set>

using namespace Server;

namespace {

// Counted in seconds, like Day and the clock `now`.
constexpr qint64 Hour = 60 * 60;

// GoogleTest builds a new fixture object for each test, so `me` is a new connection every time; a
// test that needs another login or a restarted server replaces it.
class RewardsTest : public ServerTest {
protected:
    /// The tables as a client has them.
    static JArray Table(const QString& name) {
        // Expected prizes are read from the game's own data file, so other amounts there need no
        // edit in the test that uses them.
        return JToken::Parse(ReadFile(XQ_ASSETS "/zh/Data.json"))[name].AsArray();
    }

    /// A new connection of the same player, with these login parameters.
    void LogInAgain(const JObject& params = {}) {
        // Connect() returns before the assignment destroys the old GameClient, so for a moment
        // both exist.
        me = Connect();
        JObject login{{"udid", "device-a"}};
        // The parameters join the udid, as {"tv", true} does. The udid stays device-a, which is
        // what makes this the same player.
        for (const JToken param : params)
            login.Add(param.Name(), param);
        me->LogIn("User.Online", login);
    }
    // Taken from the login reply of the present connection, so it needs a login that has been
    // answered.
    int Id() const { return me->Login["id"].AsInt(); }
    void Stock(int item, int amount) {
        // REPLACE sets the amount and does not add to it: Stock(Coin, 499) leaves 499 coins
        // whatever was there before.
        Sql(QString("REPLACE INTO bag VALUES (%1, %2, %3)").arg(Id()).arg(item).arg(amount));
    }
    /// Moves the clock to that hour of the next day of UTC+8 on which it comes, or of today.
    void SetHourOfUtc8(int hour) {
        // The integer division cuts off the part of the day. At noon of UTC+8, which is 04:00 UTC,
        // 4 + 8 = 12 hours round down to 0, and taking 8 hours off gives 16:00 UTC of the day
        // before, the midnight that began the day in UTC+8.
        const qint64 startOfDay = (now + 8 * Hour) / Day * Day - 8 * Hour;
        qint64 then = startOfDay + hour * Hour;
        // Keeps the clock from running backwards: at 21:00 the hour 18 is already past, so it is
        // taken from tomorrow. An hour that is exactly now moves nothing.
        if (then < now)
            then += Day;
        now = then;
    }

    // Runs while the fixture is constructed, after the ServerTest base but before any SetUp(), so
    // the base constructor must leave a server that can be reached.
    std::unique_ptr<GameClient> me = Visitor();
};

// Sign-in ------------------------------------------------------------------------------------------------

TEST_F(RewardsTest, SigningInGoesRoundACycleOfSevenDaysOnceADay) {
    const JToken first = me->Ask("SignIn.GetState");
    EXPECT_THAT(first, IsJson(R"({"today":false,"double":false,"cur":0,"sign":[
                    {"type":0,"propId":101,"count":500},{"type":1,"propId":101,"count":2},
                    {"type":0,"propId":101,"count":800},{"type":1,"propId":102,"count":2},
                    {"type":0,"propId":102,"count":30},{"type":0,"propId":101,"count":1200},
                    {"type":0,"propId":101,"count":3000}]})"));

    // The same seven rewards as bag items. Type and propId pick the item together: propId 101 is
    // Coin with type 0 but UndoCard with type 1.
    const std::vector<std::pair<int, int>> items{{Coin, 500},  {UndoCard, 2}, {Coin, 800}, {HintCard, 2},
                                                 {Bamboo, 30}, {Coin, 1200},  {Coin, 3000}};
    for (int day = 1; day <= 7; ++day) {
        const auto [item, count] = items[day - 1];
        // Read anew each day, because Coin comes up four times in the cycle and its balance grows.
        const int before = me->Amount(item);
        const JToken reply = me->Ask("SignIn.GetReward", {{"isdouble", false}});
        EXPECT_EQ(reply["cur"].AsInt(), day);
        EXPECT_TRUE(reply["today"].AsBool());
        EXPECT_FALSE(reply["double"].AsBool());
        EXPECT_THAT(reply["rewards"],
                    IsJson(QString(R"({"id":%1,"amount":%2})").arg(item).arg(before + count)));
        // The second claim of a day is refused, and the balance below shows that it paid nothing.
        EXPECT_EQ(me->ErrorOf("SignIn.GetReward", {{"isdouble", false}}), Messages::DailyLimit.En);
        EXPECT_EQ(me->Amount(item), before + count);
        now += Day;
    }
    // The loop has already moved on to the eighth day, so this goes back to the seventh, whose
    // reward is taken.
    now -= Day;
    // The finished cycle still shows whole on its last day, and starts again the day after.
    EXPECT_EQ(me->Ask("SignIn.GetState")["cur"].AsInt(), 7);
    now += Day;
    EXPECT_EQ(me->Ask("SignIn.GetState")["cur"].AsInt(), 0);
    // Without "isdouble" the request counts as a plain claim, and it opens the new cycle at day 1.
    EXPECT_EQ(me->Ask("SignIn.GetReward")["cur"].AsInt(), 1);
}

TEST_F(RewardsTest, ADayIsTakenAgainOnceAndOnlyAfterSigning) {
    const int coins = me->Amount(Coin);
    // Doubling needs a claim of the same day to double. The refusal must not count as signing in,
    // so "cur" is still 0 afterwards.
    EXPECT_EQ(me->ErrorOf("SignIn.GetReward", {{"isdouble", true}}), Messages::NothingEarned.En);
    EXPECT_EQ(me->Ask("SignIn.GetState")["cur"].AsInt(), 0);

    me->Ask("SignIn.GetReward", {{"isdouble", false}});
    // The first day's 500 is paid a second time, which makes 1000 in all, while "cur" stays at 1:
    // doubling does not advance the cycle.
    const JToken again = me->Ask("SignIn.GetReward", {{"isdouble", true}});
    EXPECT_THAT(again,
                IsJson(QString(R"({"today":true,"double":true,"cur":1,"rewards":{"id":1,"amount":%1}})")
                           .arg(coins + 1000)));
    EXPECT_EQ(me->ErrorOf("SignIn.GetReward", {{"isdouble", true}}), Messages::DailyLimit.En);
    EXPECT_EQ(me->Amount(Coin), coins + 1000);

    // Both are kept with the player, not the connection.
    LogInAgain();
    const JToken state = me->Ask("SignIn.GetState");
    EXPECT_TRUE(state["today"].AsBool());
    EXPECT_TRUE(state["double"].AsBool());
    now += Day;
    // Yesterday's claim does not carry over, so on the new day there is again nothing to double.
    EXPECT_EQ(me->ErrorOf("SignIn.GetReward", {{"isdouble", true}}), Messages::NothingEarned.En);
}

TEST_F(RewardsTest, AVipGetsHalfAsMuchAgainButNotOnTheLastDay) {
    // Thirty days reach well past the second claim, which comes a day later, so the player is
    // still a VIP when the last day pays no extra.
    Sql(QString("UPDATE player SET vip_until = %1 WHERE id = %2").arg(now + 30 * Day).arg(Id()));
    const int coins = me->Amount(Coin);
    // 500 and half of it again make 750.
    EXPECT_EQ(me->Ask("SignIn.GetReward")["rewards"]["amount"].AsInt(), coins + 750);

    // Puts the player at six signed days, so that the next claim is the seventh without playing
    // the days between.
    Sql(QString("INSERT OR REPLACE INTO sign_in VALUES (%1, 6)").arg(Id()));
    // Today's claim has been used above, so the seventh can only be made tomorrow.
    now += Day;
    // The last day pays its plain 3000; half as much again would have been 4500.
    EXPECT_EQ(me->Ask("SignIn.GetReward")["rewards"]["amount"].AsInt(), coins + 750 + 3000);
}

// The wheel ----------------------------------------------------------------------------------------------

TEST_F(RewardsTest, TheWheelPaysTheSlotThatItDrewOnceAndFiveTimesADay) {
    // The index that the server draws is a row number in this table, so the order of the rows
    // matters as well as their content.
    const JArray wheel = Table("LuckyTurn");
    ASSERT_EQ(wheel.Count(), 8);
    EXPECT_THAT(me->Ask("Turn.Query"), IsJson(R"({"turnTimes":0,"lastTurnTime":0})"));
    // A reward can be collected only after a draw.
    EXPECT_EQ(me->ErrorOf("Turn.GetReward"), Messages::NothingEarned.En);

    for (int spin = 1; spin <= 5; ++spin) {
        // The draw is held by the server until it is collected, so a client that lost the reply
        // can ask again and gets the same slot.
        const int index = me->Ask("Turn.StartTurn")["index"].AsInt();
        ASSERT_TRUE(index >= 0 && index < 8);
        // Asking again draws nothing new.
        EXPECT_EQ(me->Ask("Turn.StartTurn")["index"].AsInt(), index);
        const JToken row = wheel[index];
        const int item = row["ItemID"].AsInt();
        // Slots pay different items, so the balance is read for the drawn one before the reward is
        // collected.
        const int before = me->Amount(item);
        EXPECT_THAT(
            me->Ask("Turn.GetReward"),
            IsJson(QString(R"({"id":%1,"amount":%2})").arg(item).arg(before + row["ItemAmount"].AsInt())));
        // Collecting uses up the draw; a repeated request must not pay twice.
        EXPECT_EQ(me->ErrorOf("Turn.GetReward"), Messages::NothingEarned.En);
        EXPECT_THAT(me->Ask("Turn.Query"),
                    IsJson(QString(R"({"turnTimes":%1,"lastTurnTime":%2})").arg(spin).arg(now)));
    }
    // The sixth draw of the day is refused, and it leaves no draw that could be collected.
    EXPECT_EQ(me->ErrorOf("Turn.StartTurn"), Messages::DailyLimit.En);
    EXPECT_EQ(me->ErrorOf("Turn.GetReward"), Messages::NothingEarned.En);

    now += Day;
    EXPECT_EQ(me->Ask("Turn.Query")["turnTimes"].AsInt(), 0);
    EXPECT_EQ(me->ErrorOf("Turn.StartTurn"), "");
}

TEST_F(RewardsTest, TheWheelLandsWhereTheWeightsSay) {
    std::map<int, int> landed;
    // Moving a day on after five spins renews the daily allowance, which gives 60 * 5 = 300 draws.
    for (int day = 0; day < 60; ++day, now += Day) {
        for (int spin = 0; spin < 5; ++spin) {
            ++landed[me->Ask("Turn.StartTurn")["index"].AsInt()];
            // Each draw has to be collected, or the next request would return the same slot and
            // count it again.
            me->Ask("Turn.GetReward");
        }
    }
    // 300 spins: the slot of weight 30 in 100 comes far more often than the one of weight 1.
    EXPECT_GT(landed[0], 50);
    // Weight 1 in 100 gives about 3 hits in 300 spins and weight 30 about 90. The bounds of 15 and
    // 50 lie far from these, so that chance hardly ever fails the test.
    EXPECT_LT(landed[7], 15);
    EXPECT_GE(landed.size(), 5u);
}

TEST_F(RewardsTest, OnTvTheSpinsAfterTheFirstCostCoinsAtTheDraw) {
    LogInAgain({{"tv", true}});
    const int coins = me->Amount(Coin);
    me->Ask("Turn.StartTurn");
    me->Ask("Turn.GetReward");
    // The free spin may itself pay coins, so the price is measured from the balance after it and
    // not from the one at login.
    const int afterFree = me->Amount(Coin);
    EXPECT_GE(afterFree, coins);

    const JToken paid = me->Ask("Turn.StartTurn");
    // The price of 500 is taken when the slot is drawn, and the reply carries the new balance.
    EXPECT_THAT(paid["coin"], IsJson(QString(R"({"id":1,"amount":%1})").arg(afterFree - 500)));
    // Asking again returns the held draw and so must not charge a second time.
    EXPECT_FALSE(me->Ask("Turn.StartTurn").AsObject().ContainsKey("coin"));
    EXPECT_EQ(me->Amount(Coin), afterFree - 500);
    // Clears the held draw; otherwise the next request would return it and not try to charge.
    me->Ask("Turn.GetReward");

    // One coin short of the price. This also overwrites whatever the last spin paid.
    Stock(Coin, 499);
    EXPECT_EQ(me->ErrorOf("Turn.StartTurn"), Messages::NotEnoughCoins.En);
    EXPECT_EQ(me->Amount(Coin), 499);
    // A draw that could not be paid for must not have taken place.
    EXPECT_EQ(me->ErrorOf("Turn.GetReward"), Messages::NothingEarned.En);

    // A phone pays with a video, which the server cannot see.
    LogInAgain({{"tv", false}});
    EXPECT_FALSE(me->Ask("Turn.StartTurn").AsObject().ContainsKey("coin"));
    EXPECT_EQ(me->Amount(Coin), 499);
}

// Time gifts ---------------------------------------------------------------------------------------------

TEST_F(RewardsTest, TimeGiftsAreTakenInTheirHoursOrAfterThemOnceEach) {
    // The test's clock starts at noon of UTC+8, and a login without a zone counts in UTC+8.
    const int coins = me->Amount(Coin);
    // The hours are those of the player's own zone, and the two flags tell whether today's gift
    // has been taken.
    EXPECT_THAT(
        me->Ask("Gift.GetState"),
        IsJson(
            R"({"gift":{"middle":{"start":11,"end":14,"num":500},"evening":{"start":18,"end":21,"num":800}},
                           "middle":false,"evening":false})"));
    // At noon the middle window, 11 to 14, is open, so its gift is not missed yet. The evening one
    // has not begun and can be taken neither way.
    EXPECT_EQ(me->ErrorOf("TimeBox.MissReward", {{"type", 1}}), Messages::GiftClosed.En);
    EXPECT_EQ(me->ErrorOf("TimeBox.GetReward", {{"type", 2}}), Messages::GiftClosed.En);
    EXPECT_EQ(me->ErrorOf("TimeBox.MissReward", {{"type", 2}}), Messages::GiftClosed.En);

    EXPECT_THAT(me->Ask("TimeBox.GetReward", {{"type", 1}}),
                IsJson(QString(R"({"state":true,"reward":{"id":1,"amount":%1}})").arg(coins + 500)));
    // The older screens ask for the same gift.
    EXPECT_EQ(me->ErrorOf("Gift.Gift", {{"type", 0}}), Messages::DailyLimit.En);
    // Both actions share one record of the day. TimeBox counts the gifts from 1 and Gift from 0,
    // so type 1 here is type 0 there.
    EXPECT_EQ(me->ErrorOf("TimeBox.GetReward", {{"type", 1}}), Messages::DailyLimit.En);
    EXPECT_THAT(me->Ask("TimeBox.Query"), IsJson(R"({"middle":{"state":true},"evening":{"state":false}})"));

    // The end hour is outside the window: at exactly 21:00 the evening gift is closed to Gift.Gift
    // but open to MissReward.
    SetHourOfUtc8(21);
    EXPECT_EQ(me->ErrorOf("Gift.Gift", {{"type", 1}}), Messages::GiftClosed.En);
    // The missed gift pays in full: 500 from noon and 800 now make 1300.
    EXPECT_EQ(me->Ask("TimeBox.MissReward", {{"type", 2}})["reward"]["amount"].AsInt(), coins + 1300);
    EXPECT_EQ(me->ErrorOf("TimeBox.MissReward", {{"type", 2}}), Messages::DailyLimit.En);
    EXPECT_EQ(me->Amount(Coin), coins + 1300);

    // 18:00 has passed, so this is the next day, on which both gifts are fresh; another 800 brings
    // the total to 2100.
    SetHourOfUtc8(18);
    EXPECT_THAT(me->Ask("Gift.GetState")["middle"], IsJson("false"));
    EXPECT_THAT(me->Ask("Gift.Gift", {{"type", 1}}),
                IsJson(QString(R"({"id":1,"amount":%1})").arg(coins + 2100)));

    // Numbers just outside the valid types are bad requests, not closed gifts, for either way of
    // counting.
    for (const auto& [action, type] : std::vector<std::pair<const char*, int>>{{"TimeBox.GetReward", 0},
                                                                               {"TimeBox.GetReward", 3},
                                                                               {"TimeBox.MissReward", 0},
                                                                               {"Gift.Gift", 2},
                                                                               {"Gift.Gift", -1}})
        EXPECT_EQ(me->ErrorOf(action, {{"type", type}}), Messages::BadRequest.En) << action << type;
}

// A window counts by the player's own date, so one that spans midnight of UTC+8 still pays once.
TEST_F(RewardsTest, TimeGiftWindowsFollowThePlayersTimeZone) {
    // In this zone the test's noon is 04:00, before the middle window opens at 11.
    LogInAgain({{"timezone", 0}});
    EXPECT_EQ(me->ErrorOf("TimeBox.GetReward", {{"type", 1}}), Messages::GiftClosed.En);

    SetHourOfUtc8(2); // 18:00 in UTC
    EXPECT_EQ(me->ErrorOf("TimeBox.GetReward", {{"type", 2}}), "");
    // 20:00 in UTC is still inside the window, so the refusal comes from the gift being taken and
    // not from the hour.
    now += 2 * Hour;
    EXPECT_EQ(me->ErrorOf("TimeBox.GetReward", {{"type", 2}}), Messages::DailyLimit.En);
    EXPECT_THAT(me->Ask("TimeBox.Query")["evening"], IsJson(R"({"state":true})"));

    // A login without a zone, or with one that no clock has, keeps the last.
    LogInAgain({{"timezone", 99}});
    // A day later it is 20:00 in UTC again. The gift opens only if the zone 99 was ignored and 0
    // kept.
    now += Day;
    EXPECT_EQ(me->ErrorOf("TimeBox.GetReward", {{"type", 2}}), "");
    LogInAgain({{"timezone", 8}});
    // With the valid zone 8 the same moment reads 04:00, far from the evening window.
    EXPECT_EQ(me->ErrorOf("TimeBox.GetReward", {{"type", 2}}), Messages::GiftClosed.En);
}

// Online-time boxes --------------------------------------------------------------------------------------

TEST_F(RewardsTest, OnlineBoxesOpenOnTheServersCountOfTheDay) {
    const JToken first = me->Ask("OnlineGift.Query");
    EXPECT_EQ(first["onlineTime"].AsInt(), 0);
    EXPECT_THAT(first["onlineGift"][0],
                IsJson(R"({"id":1,"time":300,"state":0,"rewards":[{"id":1,"amount":200}]})"));
    EXPECT_EQ(first["onlineGift"].Count(), 4);

    // One second short of the 300 that the first box asks for; the next second makes it exactly
    // enough.
    now += 299;
    EXPECT_EQ(me->ErrorOf("OnlineGift.GetReward", {{"id", 1}}), Messages::TooSoon.En);
    now += 1;
    const int coins = me->Amount(Coin);
    EXPECT_THAT(
        me->Ask("OnlineGift.GetReward", {{"id", 1}}),
        IsJson(
            QString(R"({"isRandom":false,"randomId":0,"rewards":[{"id":1,"amount":%1}]})").arg(coins + 200)));
    // A box opens once a day, and its state in the query turns from 0 to 1.
    EXPECT_EQ(me->ErrorOf("OnlineGift.GetReward", {{"id", 1}}), Messages::DailyLimit.En);
    EXPECT_EQ(me->Ask("OnlineGift.Query")["onlineGift"][0]["state"].AsInt(), 1);
    EXPECT_EQ(me->ErrorOf("OnlineGift.GetReward", {{"id", 9}}), Messages::BadRequest.En);

    // Time offline does not count.
    me->Socket.close();
    // The server notices the closed socket in its own time. The clock may move only after it has
    // stored the end of the session, which shows as a null "since"; otherwise the 1000 seconds
    // offline would count as online.
    me->WaitUntilClosed();
    WaitUntil([&] {
        return Sql(QString("SELECT since IS NULL FROM online_time WHERE player = %1").arg(Id())) == "1";
    });
    now += 1000;
    LogInAgain();
    // Still the 300 seconds from before the break: the count goes on from the stored sum and does
    // not start again.
    EXPECT_EQ(me->Ask("OnlineGift.Query")["onlineTime"].AsInt(), 300);
    now += 600;
    const JToken random = me->Ask("OnlineGift.GetReward", {{"id", 2}});
    EXPECT_TRUE(random["isRandom"].AsBool());
    // The drawn number counts from 1 and names one of the rewards that the query announced for
    // this box, hence the drawn - 1 below.
    const int drawn = random["randomId"].AsInt();
    ASSERT_TRUE(drawn >= 1 && drawn <= 3) << drawn;
    const JToken announced = me->Ask("OnlineGift.Query")["onlineGift"][1]["rewards"][drawn - 1];
    EXPECT_EQ(random["rewards"].Count(), 1);
    // Only the ids can be compared, since the reply gives the new balance and the query the size
    // of the reward.
    EXPECT_EQ(random["rewards"][0]["id"].AsInt(), announced["id"].AsInt());

    // A new day counts from its midnight.
    SetHourOfUtc8(0);
    // The connection has been open since before midnight, yet only the ten seconds after it belong
    // to the new day, and the boxes are closed again.
    now += 10;
    const JToken tomorrow = me->Ask("OnlineGift.Query");
    EXPECT_EQ(tomorrow["onlineTime"].AsInt(), 10);
    EXPECT_EQ(tomorrow["onlineGift"][0]["state"].AsInt(), 0);
}

TEST_F(RewardsTest, AServerThatStopsKeepsTheOnlineTimeUpToItsStop) {
    // No request follows these 200 seconds, so only the stop of the server can have stored them.
    now += 200;
    Restart();
    // Passes with no one connected and must not be counted.
    now += 500;
    me = Visitor();
    EXPECT_EQ(me->Ask("OnlineGift.Query")["onlineTime"].AsInt(), 200);
}

// Activities ---------------------------------------------------------------------------------------------

TEST_F(RewardsTest, ActivitiesComeOnceForEachVersionWithTheirPictures) {
    LogInAgain({{"lang", "en"}});
    // The client sends what it already holds; an empty list brings all activities.
    const JToken all = me->Ask("Activity.Query", {{"list", JArray()}});
    ASSERT_EQ(all.AsObject().Keys(), QStringList({"1", "2", "3"}));
    const JToken welcome = all["1"];
    EXPECT_EQ(welcome["_id"].AsInt(), 1);
    EXPECT_EQ(welcome["title"].AsString(), "Welcome");
    EXPECT_EQ(welcome["gotoType"].AsInt(), 2);
    EXPECT_EQ(all["2"]["gotoViewName"].AsString(), "DailySignDialog");
    EXPECT_EQ(all["3"]["gotoViewName"].AsString(), "LuckyTurnNoticeDialog");

    const QString image = welcome["image"].AsString();
    ASSERT_TRUE(image.startsWith(server->ServicesUrl() + "/activity/picture?")) << image.toStdString();
    // Get() is given a path, so the address of the server is cut off the front of the full URL.
    const WebReply picture = Web().Get(image.mid(server->ServicesUrl().size()));
    EXPECT_EQ(picture.Status, 200);
    // A PNG file begins with one byte that is not text, followed by these three letters.
    EXPECT_EQ(picture.Text.mid(1, 3), "PNG");

    // Pairs of id and version, the form in which a client reports what it holds.
    JArray held;
    for (const JToken record : all.AsObject())
        held.Add(JArray{record["_id"], record["version"]});
    // With nothing newer on the server the answer is empty.
    EXPECT_THAT(me->Ask("Activity.Query", {{"list", held}}), IsJson("{}"));
    // An id that the server does not have comes back as null, which tells it apart from one that
    // is unchanged.
    held.Add(JArray{77, 1});
    EXPECT_THAT(me->Ask("Activity.Query", {{"list", held}}), IsJson(R"({"77":null})"));

    // In turn: a pair without a version, a version as text, an id with a fraction, numbers in
    // place of pairs, and text in place of the list.
    for (const char* bad : {R"([[1]])", R"([[1, "2"]])", R"([[1.5, 2]])", R"([1, 2])", R"("all")"})
        EXPECT_EQ(me->ErrorOf("Activity.Query", {{"list", JToken::Parse(bad)}}), Messages::BadRequest.En)
            << bad;
    JArray tooMany;
    for (int id = 0; id < 201; ++id)
        tooMany.Add(JArray{id, 1});
    // The pairs themselves are well formed; 201 of them are too many for one request.
    EXPECT_EQ(me->ErrorOf("Activity.Query", {{"list", tooMany}}), Messages::BadRequest.En);

    LogInAgain({{"lang", "zh"}});
    // The language of the login decides the title, so the same activity reads differently after a
    // new login.
    EXPECT_EQ(me->Ask("Activity.Query", {{"list", JArray()}})["1"]["title"].AsString(), "欢迎来下棋");
}

TEST_F(RewardsTest, TheOperatorsListReplacesTheActivitiesAndOnlyChangesGetNewVersions) {
    const JToken before = me->Ask("Activity.Query", {{"list", JArray()}});
    const QString list = folder.filePath("list.json");
    const QString picture = folder.filePath("night.png");
    WriteFile(picture, ReadFile(":/server/activities/wheel.png"));
    const auto write = [&](const QString& text) { WriteFile(list, text.toUtf8()); };
    // Loads the list as the operator's command does, on the folder of the running server. The
    // queries further down see the result without a restart.
    const auto load = [&] { return Operator::Run(folder.path(), "activities", {list}); };

    // The titles show both accepted forms, one text for each language or a single text for all.
    // Activity 4 ended long ago, and activity 5 begins far in the future.
    write(R"([{"id": 1, "sortId": 1, "picture": "welcome.png", "gotoType": 2,
               "title": {"zh": "欢迎来下棋", "zht": "歡迎來下棋", "en": "Welcome", "vi": "Chào mừng"}},
              {"id": 4, "picture": "night.png", "title": "Club night", "endTime": 1, "gotoType": 1,
               "gotoViewName": "ShopBoard", "gotoViewArgs": "2"},
              {"id": 5, "title": "Soon", "beginTime": 4000000000}])");
    // A picture is taken only from beside the list.
    EXPECT_THROW(load(), std::runtime_error);
    // With the missing picture in place the same list loads. The count of 3 includes the activity
    // that is over and the one still to come.
    WriteFile(folder.filePath("welcome.png"), ReadFile(":/server/activities/welcome.png"));
    EXPECT_EQ(load(), "The main menu shows 3 activities.");

    JArray held;
    for (const JToken record : before.AsObject())
        held.Add(JArray{record["_id"], record["version"]});
    // The client reports the versions from before the load, so the answer holds just the
    // differences.
    const JToken changes = me->Ask("Activity.Query", {{"list", held}});
    // 1 lost its content, 2 and 3 are gone, 4 is over, 5 begins later but is sent to be kept.
    EXPECT_EQ(changes.AsObject().Keys(), QStringList({"1", "5", "2", "3"}));
    // A higher version is what makes a client that holds the old one receive it again.
    EXPECT_GT(changes["1"]["version"].AsInt(), before["1"]["version"].AsInt());
    EXPECT_TRUE(changes["2"].IsNull());
    // The list gives activity 5 no picture, so the key is left out.
    EXPECT_FALSE(changes["5"].AsObject().ContainsKey("image"));

    // The same list again changes no version.
    EXPECT_EQ(load(), "The main menu shows 3 activities.");
    // Activity 4 is not reported here and does not come back either, because it is over.
    held = JArray{JArray{1, changes["1"]["version"]}, JArray{5, changes["5"]["version"]}};
    EXPECT_THAT(me->Ask("Activity.Query", {{"list", held}}), IsJson("{}"));

    // Ids and versions before the bad lists, to be compared after them.
    const QString stored = Sql("SELECT group_concat(id || ':' || version) FROM activity");
    // In turn: the view StartBoard, a picture path that leaves the folder, a file that is no
    // picture, an id used twice, the id 0, a title without all its languages, an unknown gotoType,
    // and an object in place of the list.
    for (const char* bad : {
             R"([{"id": 1, "gotoType": 1, "gotoViewName": "StartBoard"}])",
             R"([{"id": 1, "picture": "../night.png"}])",
             R"([{"id": 1, "picture": "list.json"}])",
             R"([{"id": 1}, {"id": 1}])",
             R"([{"id": 0}])",
             R"([{"id": 1, "title": {"en": "Only one"}}])",
             R"([{"id": 1, "gotoType": 3}])",
             R"({"id": 1})",
         }) {
        write(bad);
        EXPECT_THROW(load(), std::runtime_error) << bad;
    }
    // A refused list must leave the stored activities as they were, with no part of it taken over.
    EXPECT_EQ(Sql("SELECT group_concat(id || ':' || version) FROM activity"), stored);

    // An empty list stays empty after a restart.
    write("[]");
    EXPECT_EQ(load(), "The main menu shows 0 activities.");
    // A new server starts with three activities of its own, so the start must not take an emptied
    // list for one that was not filled yet.
    Restart();
    me = Visitor();
    EXPECT_THAT(me->Ask("Activity.Query", {{"list", JArray()}}), IsJson("{}"));
}

// Merging an older player --------------------------------------------------------------------------------

TEST_F(RewardsTest, APlayerIsMergedOnceIntoAnotherKeepingTheBetterProgress) {
    const auto old = Visitor("old-device");
    // The two players overlap in endgame 3 only, so the merge shows both the union of the entries
    // and the choice between two values.
    old->Ask("User.UploadEndGame", {{"info", JToken::Parse(R"({"2":90,"3":5})")}});
    // The older player is ahead in one score and behind in the other, so the better value has to
    // be chosen for each score separately.
    Sql(QString("UPDATE player SET rank_score = 1400, normal_score = 900 WHERE id = %1")
            .arg(old->Login["id"].AsInt()));
    me->Ask("User.UploadEndGame", {{"info", JToken::Parse(R"({"1":20,"3":40})")}});

    // Three refusals before the real merge: the player's own device, a device no one has used, and
    // a request that names no source.
    EXPECT_EQ(me->ErrorOf("User.Merge", {{"udid", "device-a"}}), Messages::MergeSelf.En);
    EXPECT_EQ(me->ErrorOf("User.Merge", {{"udid", "nowhere"}}), Messages::NoSuchPlayer.En);
    EXPECT_EQ(me->ErrorOf("User.Merge"), Messages::BadRequest.En);
    // The higher value wins for each entry: 40 beats 5 in endgame 3, 1400 comes from the older
    // player, and this player's 1000 beats 900. The name stays that of the player who asked.
    const JToken merged = me->Ask("User.Merge", {{"udid", "old-device"}});
    EXPECT_THAT(
        merged,
        IsJson(QString(R"({"rScore":1400,"name":"%1","nScore":1000,"endGame":{"1":20,"2":90,"3":40}})")
                   .arg(me->Login["name"].AsString())));
    EXPECT_EQ(me->ErrorOf("User.Merge", {{"udid", "old-device"}}), Messages::AlreadyMerged.En);
    // The source is used up for everyone, not just for the player who merged it.
    const auto other = Visitor("device-b");
    EXPECT_EQ(other->ErrorOf("User.Merge", {{"udid", "old-device"}}), Messages::AlreadyMerged.En);
}

TEST_F(RewardsTest, AnAccountIsMergedOnlyWithItsPassword) {
    const JToken account = Register("old_player", "secret+1");
    const auto owner = Connect();
    owner->LogIn("User.Login", AccountLogin(account));
    // Progress that only the account has, so that finding the 7 later proves where it came from.
    owner->Ask("User.UploadEndGame", {{"info", JToken::Parse(R"({"4":7})")}});

    // A wrong password and an unknown account get the same message, so the answer does not tell
    // whether the account exists.
    EXPECT_EQ(me->ErrorOf("User.Merge", {{"account", "old_player"}, {"pwd", "guess+1"}}),
              Messages::WrongPassword.En);
    EXPECT_EQ(me->ErrorOf("User.Merge", {{"account", "nobody_here"}, {"pwd", "secret+1"}}),
              Messages::WrongPassword.En);
    // The name is matched without regard to case: OLD_player finds old_player.
    EXPECT_EQ(me->Ask("User.Merge", {{"account", "OLD_player"}, {"pwd", "secret+1"}})["endGame"]["4"].AsInt(),
              7);
    // Its own account is no source for a player.
    EXPECT_EQ(owner->ErrorOf("User.Merge", {{"account", "old_player"}, {"pwd", "secret+1"}}),
              Messages::MergeSelf.En);
}

// House ads ----------------------------------------------------------------------------------------------

TEST_F(RewardsTest, AHouseAdRewardsADeviceOnceAfterItsPageWasOpened) {
    // The fields are taken by value, so the app id and the device can be added without changing
    // the caller's object.
    const auto call = [&](const char* path, JObject fields) {
        fields.Add("app_id", "");
        fields.Add("udid", "tv-1");
        return Web().Form(path, fields).Json();
    };
    const JToken ad = call("/api/Adv/get_adv", {})["data"];
    EXPECT_EQ(ad["id"].AsInt(), 1);
    EXPECT_EQ(ad["type"].AsInt(), 1);
    EXPECT_FALSE(ad["rewarded"].AsBool());
    const QString services = server->ServicesUrl();
    ASSERT_TRUE(ad["url"].AsString().startsWith(services + "/adv/page?t="));
    // Everything after "?t=" is the token that ties a visit of the page to this device and ad.
    const QString token = ad["url"].AsString().section("?t=", 1);
    // The fetch stores a row for the visit, but the token cannot be found there in the form that
    // the URL carries.
    EXPECT_EQ(Sql(QString("SELECT count(*) FROM house_ad_visit WHERE token = '%1'").arg(token)), "0");
    const WebReply picture = Web().Get(ad["img"].AsString().mid(services.size()));
    EXPECT_EQ(picture.Status, 200);
    EXPECT_EQ(picture.Text.mid(1, 3), "PNG");

    // Fetching the ad is not enough; code 0 means refused until the page has been opened.
    EXPECT_EQ(call("/api/Adv/get_adv_reward", {{"adv_id", "1"}})["code"].AsInt(), 0);
    // A page request with an unknown token must not count as the visit.
    Web().Get("/adv/page?t=wrong");
    EXPECT_EQ(call("/api/Adv/get_adv_reward", {{"adv_id", "1"}})["code"].AsInt(), 0);
    // This request, with the token that was handed out, is what earns the reward.
    const WebReply page = Web().Get(ad["url"].AsString().mid(services.size()));
    EXPECT_EQ(page.Status, 200);
    EXPECT_THAT(page.Text, Mentions("Play on your phone"));
    // Another device's visit is not this one's.
    const JObject otherDevice{{"app_id", ""}, {"udid", "tv-2"}, {"adv_id", "1"}};
    EXPECT_EQ(Web().Form("/api/Adv/get_adv_reward", otherDevice).Json()["code"].AsInt(), 0);

    EXPECT_THAT(call("/api/Adv/get_adv_reward", {{"adv_id", "1"}}),
                IsJson(R"({"code":1,"msg":"","data":{"reward":true}})"));
    EXPECT_EQ(call("/api/Adv/get_adv_reward", {{"adv_id", "1"}})["msg"].AsString(),
              Messages::AlreadyRewarded.En);
    // An ad that does not exist is refused as well.
    EXPECT_EQ(call("/api/Adv/get_adv_reward", {{"adv_id", "9"}})["code"].AsInt(), 0);
    // The rewarded ad is passed over for this device, so the second one is next.
    const JToken next = call("/api/Adv/get_adv", {})["data"];
    EXPECT_EQ(next["id"].AsInt(), 2);
    EXPECT_EQ(next["type"].AsInt(), 2);
}

TEST_F(RewardsTest, OneAddressFetchesAHundredHouseAdsAnHour) {
    // Each call poses as another device, so only the shared address can bring the limit about.
    const auto fetch = [&](int device) {
        return Web()
            .Form("/api/Adv/get_adv", {{"app_id", ""}, {"udid", QString("tv-%1").arg(device)}})
            .Json();
    };
    for (int device = 0; device < 100; ++device)
        ASSERT_EQ(fetch(device)["code"].AsInt(), 1) << device;
    // Devices 0 to 99 have used up the hundred, so the next is refused although it has not asked
    // before.
    EXPECT_THAT(fetch(100), IsJson(QString(R"({"code":0,"msg":"%1"})").arg(Messages::HourlyLimit.En)));
    // The refused fetch stored no visit.
    EXPECT_EQ(Sql("SELECT count(*) FROM house_ad_visit"), "100");
    now += 60 * 60;
    // The same device is served once the hour has passed.
    EXPECT_EQ(fetch(100)["code"].AsInt(), 1);
}

TEST_F(RewardsTest, HouseAdsAnswerOnlyTheGamesAppId) {
    // With this id in the configuration, the same request from the same device is refused for one
    // app id and answered for the other.
    WriteConfig(R"({"config": {"KeruAppID": "xq-tv"}})");
    EXPECT_EQ(Web().Form("/api/Adv/get_adv", {{"app_id", "other"}, {"udid", "tv-1"}}).Json()["code"].AsInt(),
              0);
    EXPECT_EQ(Web().Form("/api/Adv/get_adv", {{"app_id", "xq-tv"}, {"udid", "tv-1"}}).Json()["code"].AsInt(),
              1);
}

} // namespace

// The store channel ---------------------------------------------------------------------------------------

TEST_F(RewardsTest, TheStoreChannelsCoinsComeOnceADayAndTheServerDrawsThem) {
    // Collects the different amounts, to tell a draw from a fixed sum.
    std::set<int> drawn;
    for (int day = 0; day < 12; ++day) {
        const int coins = me->Amount(Coin);
        const JToken reply = me->Ask("Brako.GetReward");
        // "amount" is what was drawn, while the amount inside "coin" is the balance after it.
        const int amount = reply["amount"].AsInt();
        EXPECT_GE(amount, 500);
        EXPECT_LE(amount, 1499);
        EXPECT_THAT(reply["coin"], IsJson(QString(R"({"id":1,"amount":%1})").arg(coins + amount)));
        EXPECT_EQ(me->Amount(Coin), coins + amount);
        drawn.insert(amount);
        // Once a day for the player, whichever connection asks.
        EXPECT_EQ(me->ErrorOf("Brako.GetReward"), Messages::DailyLimit.En);
        // The limit must hold on the new connection too, and the balance stays the same after both
        // refusals.
        LogInAgain();
        EXPECT_EQ(me->ErrorOf("Brako.GetReward"), Messages::DailyLimit.En);
        EXPECT_EQ(me->Amount(Coin), coins + amount);
        now += Day;
    }
    // Two different amounts in twelve days are enough. The range from 500 to 1499 has 1000 values,
    // so twelve equal draws are next to impossible if it is spread evenly.
    EXPECT_GT(drawn.size(), 1u) << "the amount is drawn each day";
}
