/*
 * Pins how player data read from JSON treats values of the wrong type, how rates are rounded, and
 * how a value set locally lies over the server's.
 */
#include "social/model/FullPlayerInfo.h"
#include "social/model/Today.h"
#include "support/Test.h"

using namespace GameClient;

namespace {

TEST(PlayerInfoTest, WhatIsNoNumberIsNoScoreAndTheSeasonScoreIsNotWritten) {
    const PlayerInfo player(
        JObject::OptParse(R"({"id":7, "name":"Lan", "avatar":3, "rScore":"9", "nScore":-2.9, "sScore":5})"));

    // The season score can be read but is left out of the JSON. The string "9" becomes null, and
    // -2.9 is cut towards zero.
    EXPECT_EQ(player.SScore, 5);
    EXPECT_EQ(player.ToJson().ToString(), R"({"id":7,"name":"Lan","avatar":3,"rScore":null,"nScore":-2})");
    EXPECT_EQ(PlayerInfo(JObject{{"id", "7"}}).ID, PlayerInfo::NoPlayer);
}

TEST(PlayerInfoTest, RatesAreExactWholePercents) {
    // Both rates divide by win + lose + draw, without the escapes: 1 win, 2 losses and 2 escapes
    // give 1/3 and 2/3, cut to 33 and 66. A sum of zero gives 0, and the last sum, 4,000,000,000,
    // exceeds a 32-bit int.
    const struct {
        int win, lose, draw, escape, winRate, escapeRate;
    } cases[] = {
        {53, 40, 7, 59, 53, 59}, // in single precision both come out one short
        {1, 2, 0, 2, 33, 66},
        {0, 0, 0, 4, 0, 0},
        {2'000'000'000, 2'000'000'000, 0, 0, 50, 0},
    };
    for (const auto& [win, lose, draw, escape, winRate, escapeRate] : cases) {
        const FullPlayerInfo player(
            JObject{{"win", win}, {"lose", lose}, {"draw", draw}, {"escape", escape}});
        EXPECT_EQ(player.WinRate(), winRate) << win;
        EXPECT_EQ(player.EscapeRate(), escapeRate) << win;
    }
}

TEST(TodayTest, AValueThatIsSetHidesTheServersWithoutChangingIt) {
    Today today(JObject{{"TimeZone", 7}, {"Friend", JObject{{"GetCoin", 3}}}});
    EXPECT_EQ(today.GetTodayValue("GetCoin").value().AsInt(), 3);
    EXPECT_FALSE(today.GetTodayValue("SendCoin_9").has_value());

    today.SetTodayValue("GetCoin", 4);
    EXPECT_EQ(today.GetTodayValue("GetCoin").value().AsInt(), 4);
    EXPECT_EQ(today.ToString(), R"(TimeZone: 7, Friend: {"GetCoin":3})");
}

} // namespace
