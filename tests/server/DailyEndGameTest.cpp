/*
 * Tests the daily puzzle: its change at midnight of UTC+8, the tries and their price, the reward,
 * the figures and both rankings. A try goes from EndGame.StartGame to EndGame.Success or
 * EndGame.Fail, and Query shows the state in between. The helpers Start and Clear walk that path
 * and move the clock `now`, which begins at noon of UTC+8. Some tests write to the database with
 * Sql to reach a state that play would reach slowly.
 */
#include "server/ServerTest.h"
#include "server/base/Files.h"
#include "server/base/Messages.h"
#include "server/model/Catalogue.h"

using namespace Server;

namespace {

// Clear times travel in units of 100 nanoseconds, while `now` counts seconds.
constexpr qint64 TicksInSecond = 10'000'000;

class DailyEndGameTest : public ServerTest {
protected:
    JToken Query(GameClient& player) { return player.Ask("EndGame.Query"); }
    // The day's number as the server has it, which goes up by one at each midnight of UTC+8.
    int Today() { return Query(*me)["day"].AsInt(); }
    // A start uses up a try, and a refused one fails the test, so a player gets three of these a
    // day without buying more.
    void Start(GameClient& player) { player.Ask("EndGame.StartGame", {{"day", Query(player)["day"]}}); }
    /// Starts a try, plays it for `seconds` and clears it in that time.
    JToken Clear(GameClient& player, qint64 seconds) {
        Start(player);
        now += seconds;
        return player.Ask("EndGame.Success", {{"day", Today()}, {"time", seconds * TicksInSecond}});
    }
    void SetDevice(GameClient& player, const QString& location) {
        player.Ask("User.UploadLocal", {{"local", location}});
    }

    std::unique_ptr<GameClient> me = Visitor();
};

TEST_F(DailyEndGameTest, EachDayOfUtcPlus8BringsItsOwnPuzzleFromTheServersCopy) {
    // Each puzzle is kept as JSON text because the server sends the board as a string, and the two
    // are compared as strings.
    const QStringList puzzles = [] {
        QStringList texts;
        for (const JToken puzzle : JToken::Parse(ReadFile(XQ_ASSETS "/Book/EndGame/Daily.json")).AsArray())
            texts.append(puzzle.ToJsonString());
        return texts;
    }();
    // Stops the test here, since an empty list would make the modulo below divide by zero.
    ASSERT_GE(puzzles.size(), 60);

    const JToken noon = Query(*me);
    // The day's number wraps around the list: with 60 puzzles, day 125 brings index 5.
    EXPECT_EQ(noon["chessboard"].AsString(), puzzles[noon["day"].AsInt() % puzzles.size()]);
    EXPECT_TRUE(JToken::Parse(noon["chessboard"].AsString())["FEN"].IsString());
    // 23:59:59 of UTC+8 is still the same day; a second later the next puzzle comes.
    now += Day / 2 - 1;
    EXPECT_EQ(Query(*me)["day"].AsInt(), noon["day"].AsInt());
    now += 1;
    const JToken midnight = Query(*me);
    EXPECT_EQ(midnight["day"].AsInt(), noon["day"].AsInt() + 1);
    EXPECT_NE(midnight["chessboard"], noon["chessboard"]);
    EXPECT_EQ(midnight["dailyTimes"].AsInt(), 0);
}

TEST_F(DailyEndGameTest, TriesAreCountedRunOutAndAreBoughtForCoins) {
    const int coins = me->Amount(Coin);
    const JToken fresh = Query(*me);
    EXPECT_EQ(fresh["dailyTotal"].AsInt(), 3);
    EXPECT_EQ(fresh["dailyTimes"].AsInt(), 0);
    // The start alone raises the count; no try here is reported.
    for (int used = 1; used <= 3; ++used) {
        Start(*me);
        EXPECT_EQ(Query(*me)["dailyTimes"].AsInt(), used);
    }
    EXPECT_EQ(me->ErrorOf("EndGame.StartGame", {{"day", Today()}}), Messages::NoTriesLeft.En);

    // The purchase adds three tries to the day's total. `coin` is the change, not the balance.
    EXPECT_THAT(me->Ask("EndGame.BuyTicket"), IsJson(R"({"dailyTotal": 6, "coin": -450})"));
    EXPECT_EQ(me->Amount(Coin), coins - 450);
    // Buying raises the total and leaves the used tries alone, so this is the fourth.
    Start(*me);
    EXPECT_EQ(Query(*me)["dailyTimes"].AsInt(), 4);

    // Short of the price, nothing is bought or taken.
    Sql(QString("UPDATE bag SET amount = 449 WHERE item = %1").arg(Coin));
    EXPECT_EQ(me->ErrorOf("EndGame.BuyTicket"), Messages::NotEnoughCoins.En);
    EXPECT_EQ(me->Amount(Coin), 449);
    EXPECT_EQ(Query(*me)["dailyTotal"].AsInt(), 6);

    // A new day starts with the free tries again; a VIP plays on without any.
    now += Day;
    // The three bought tries do not carry over to the new day.
    EXPECT_EQ(Query(*me)["dailyTotal"].AsInt(), 3);
    for (int used = 0; used < 3; ++used)
        Start(*me);
    Sql(QString("UPDATE player SET vip_until = %1").arg(now + Day));
    EXPECT_EQ(me->ErrorOf("EndGame.StartGame", {{"day", Today()}}), QString());
}

TEST_F(DailyEndGameTest, OnlyATryThatWasStartedAndIsStillOpenCanBeReported) {
    const int day = Today();
    struct Case {
        const char* what;
        std::function<void()> before;
        QString action;
        JObject params;
        QString error;
    };
    // The cases run in order on one player, and each finds the state the last one left. Two of
    // them start a try and the step after the loop starts a third, which uses up the free tries.
    // Another case with a start would need a ticket.
    const std::vector<Case> cases{
        {"a clear without a start",
         [] {},
         "EndGame.Success",
         {{"day", day}, {"time", 1}},
         Messages::NoTryStarted.En},
        {"a failure without a start", [] {}, "EndGame.Fail", {{"day", day}}, Messages::NoTryStarted.En},
        {"a start of another day",
         [] {},
         "EndGame.StartGame",
         {{"day", day + 1}},
         Messages::NotTodaysPuzzle.En},
        {"a report for another day",
         [&] { Start(*me); },
         "EndGame.Fail",
         {{"day", day - 1}},
         Messages::NoTryStarted.En},
        {"a second report of one try",
         [&] {
             // Reports the try left open by the case before, whose report for the wrong day was
             // refused without closing it.
             me->Ask("EndGame.Fail", {{"day", day}});
         },
         "EndGame.Success",
         {{"day", day}, {"time", 1}},
         Messages::NoTryStarted.En},
        {"a negative time",
         [&] { Start(*me); },
         "EndGame.Success",
         {{"day", day}, {"time", -1}},
         Messages::BadRequest.En},
        {"no day", [] {}, "EndGame.StartGame", {}, Messages::BadRequest.En},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.before();
        EXPECT_EQ(me->ErrorOf(test.action, test.params), test.error);
    }
    EXPECT_EQ(Query(*me)["passCount"].AsInt(), 0);

    // A try started before midnight is still reported for its own day.
    Start(*me);
    // Half a day after noon is midnight, so the server is already in the next day while the report
    // names the old one.
    now += Day / 2;
    EXPECT_EQ(me->ErrorOf("EndGame.Success", {{"day", day}, {"time", 5 * TicksInSecond}}), QString());
}

TEST_F(DailyEndGameTest, TheRewardComesWithTheFirstClearOfADayOnly) {
    const int coins = me->Amount(Coin);
    // `firstToday` is false for the clear that pays and true for the one after it.
    EXPECT_FALSE(Clear(*me, 40)["firstToday"].AsBool());
    EXPECT_EQ(me->Amount(Coin), coins + 200);
    // A quicker time on the same day brings no second reward.
    EXPECT_TRUE(Clear(*me, 30)["firstToday"].AsBool());
    EXPECT_EQ(me->Amount(Coin), coins + 200);
    me->Ask("EndGame.BuyTicket");
    Start(*me);
    me->Ask("EndGame.Fail", {{"day", Today()}});
    EXPECT_EQ(me->Amount(Coin), coins + 200 - 450);

    now += Day;
    EXPECT_FALSE(Clear(*me, 40)["firstToday"].AsBool());
    EXPECT_EQ(me->Amount(Coin), coins + 400 - 450);
}

TEST_F(DailyEndGameTest, PassFiguresAndTheFastestAreTheDays) {
    const std::unique_ptr<GameClient> bo = Visitor("device-b");
    const std::unique_ptr<GameClient> cy = Visitor("device-c");
    SetDevice(*me, "广东|广州");
    SetDevice(*bo, "广东|广州");

    JToken first = Clear(*me, 50);
    EXPECT_EQ(first["rank"].AsInt(), 1);
    // One player has joined and cleared so far, which makes 100 percent.
    EXPECT_EQ(first["passRate"].AsInt(), 100);
    Start(*bo);
    now += 20;
    // A time below what the server saw by more than a little is not believed: 15 s of 20 are.
    const JToken second = bo->Ask("EndGame.Success", {{"day", Today()}, {"time", 1}});
    EXPECT_EQ(second["rank"].AsInt(), 1);
    Start(*cy);
    // Of the two who cleared, one is a friend.
    cy->Ask("Friend.Request", {{"uid", me->Login["id"]}});
    me->Ask("Friend.Accept", {{"uid", cy->Login["id"]}});
    // Two of three players cleared, 66.7 percent rounded to 67. The friendship has to exist before
    // the report, because the answer counts friends.
    EXPECT_THAT(cy->Ask("EndGame.Fail", {{"day", Today()}}), IsJson(R"({"passRate": 67, "friendPass": 1})"));

    const JToken figures = Query(*cy);
    EXPECT_EQ(figures["joinCount"].AsInt(), 3);
    EXPECT_EQ(figures["passCount"].AsInt(), 2);
    // Both who cleared share this location.
    EXPECT_EQ(Query(*me)["localPass"].AsInt(), 2);
    EXPECT_EQ(Query(*me)["local"].AsString(), "广东|广州");
    // A player without a location is shown all regions, and counted in them.
    EXPECT_EQ(figures["localPass"].AsInt(), 2);

    // The fastest is told with each start; a quicker clear moves the player up.
    const JToken start = cy->Ask("EndGame.StartGame", {{"day", Today()}});
    EXPECT_EQ(start["nickname"].AsString(), bo->Login["name"].AsString());
    EXPECT_EQ(start["fastTime"].AsLong(), 15 * TicksInSecond);
    now += 10;
    EXPECT_EQ(cy->Ask("EndGame.Success", {{"day", Today()}, {"time", 10 * TicksInSecond}})["rank"].AsInt(),
              1);
    // Between the 10 seconds of `cy` and the 15 of `bo`. The better time replaces the player's own
    // 50.
    EXPECT_EQ(Clear(*me, 12)["rank"].AsInt(), 2);
}

TEST_F(DailyEndGameTest, TheDayRankingOrdersByTimeAndShowsTheOwnRowRankedOrNot) {
    const std::unique_ptr<GameClient> bo = Visitor("device-b");
    Clear(*me, 30);
    Clear(*bo, 20);
    now += Day;
    Start(*me);
    me->Ask("EndGame.Fail", {{"day", Today()}});

    const JArray days = me->Ask("EndGame.GetDayRank").AsArray();
    ASSERT_EQ(days.Count(), 2);
    // Today first, which nobody cleared; then yesterday.
    EXPECT_EQ(days[0]["day"].AsLong(), now - (now + 8 * 3600) % Day);
    // Index 0 means unranked; a failed try gives no place.
    EXPECT_THAT(days[0]["my"], IsJson(R"({"index": 0, "time": 0, "finish": false})"));
    EXPECT_EQ(days[0]["list"].Count(), 0);
    EXPECT_EQ(days[1]["day"].AsLong(), days[0]["day"].AsLong() - Day);
    EXPECT_THAT(days[1]["my"],
                IsJson(QString(R"({"index": 2, "time": %1, "finish": true})").arg(30 * TicksInSecond)));
    const JArray yesterday = days[1]["list"].AsArray();
    ASSERT_EQ(yesterday.Count(), 2);
    EXPECT_EQ(yesterday[0]["id"], bo->Login["id"]);
    EXPECT_EQ(yesterday[0]["index"].AsInt(), 1);
    EXPECT_EQ(yesterday[0]["time"].AsLong(), 20 * TicksInSecond);
    EXPECT_TRUE(yesterday[0]["name"].IsString());
    EXPECT_EQ(yesterday[1]["id"], me->Login["id"]);
}

TEST_F(DailyEndGameTest, TheTotalRankingCountsDaysInARowAndLikesGoBothWays) {
    const std::unique_ptr<GameClient> bo = Visitor("device-b");
    const std::unique_ptr<GameClient> cy = Visitor("device-c");
    // Ann clears three days in a row, misses one and clears again; Bo clears two in a row.
    for (int day = 0; day < 5; ++day) {
        if (day != 3)
            Clear(*me, 30);
        if (day >= 3)
            Clear(*bo, 30);
        now += Day;
    }
    const int bob = bo->Login["id"].AsInt();
    // The answer is the new number of likes.
    EXPECT_EQ(cy->Ask("EndGame.Like", {{"id", bob}}).AsInt(), 1);
    EXPECT_EQ(me->Ask("EndGame.Like", {{"id", bob}}).AsInt(), 2);

    JToken ranking = cy->Ask("EndGame.GetTotalRank");
    EXPECT_THAT(ranking["me"], IsJson(R"({"index": 0, "endGameLike": 0, "maxEndGameWin": 0})"));
    const JArray list = ranking["list"].AsArray();
    ASSERT_EQ(list.Count(), 2);
    // Two likes do not lift `bo` above a longer run.
    EXPECT_EQ(list[0]["id"], me->Login["id"]);
    EXPECT_EQ(list[0]["maxEndGameWin"].AsInt(), 3);
    EXPECT_FALSE(list[0]["liked"].AsBool());
    EXPECT_EQ(list[1]["index"].AsInt(), 2);
    EXPECT_EQ(list[1]["maxEndGameWin"].AsInt(), 2);
    EXPECT_EQ(list[1]["endGameLike"].AsInt(), 2);
    // `liked` tells whether the asker likes that player, so it differs from one asker to another.
    EXPECT_TRUE(list[1]["liked"].AsBool());
    EXPECT_THAT(bo->Ask("EndGame.GetTotalRank")["me"],
                IsJson(R"({"index": 2, "endGameLike": 2, "maxEndGameWin": 2})"));

    // Liking again takes the like back; nobody likes themselves or a player who is not there.
    EXPECT_EQ(cy->Ask("EndGame.Like", {{"id", bob}}).AsInt(), 1);
    EXPECT_FALSE(cy->Ask("EndGame.GetTotalRank")["list"][1]["liked"].AsBool());
    EXPECT_EQ(bo->ErrorOf("EndGame.Like", {{"id", bob}}), Messages::LikeSelf.En);
    EXPECT_EQ(bo->ErrorOf("EndGame.Like", {{"id", 99999}}), Messages::NoSuchPlayer.En);
}

} // namespace
