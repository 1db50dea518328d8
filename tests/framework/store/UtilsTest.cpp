/*
 * Exercises small helpers: walking through items asynchronously, storing JSON, titles of seasons,
 * shortened numbers, weighted draws, splitting, and a map with two keys. The draws are random and
 * are therefore checked against expected counts with a tolerance.
 */
#include "framework/store/Utils.h"
#include "framework/json/Json.h"
#include "framework/store/AsyncExt.h"
#include "framework/store/MultiKeyDictionary.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "support/Test.h"
#include "toolkit/FrameLoop.h"

using namespace UI;
using namespace Tessel::Data::Json;
using testing::ElementsAre;

namespace {

using UtilsTest = Testing::Test;

TEST_F(UtilsTest, ForEachAsyncTakesAnItemOnlyWhenAskedAndEachJustOnce) {
    QString trace;
    const auto finish = [&] { trace += '.'; };
    // Calls next twice for an item on purpose: the second call must be ignored, or items would be
    // taken out of turn.
    const auto atOnce = [&](char item, auto next) {
        trace += item;
        next();
        next();
    };
    AsyncExt::ForEachAsync(std::string(), atOnce, finish);
    AsyncExt::ForEachAsync(std::string("ab"), atOnce, finish);
    // The first dot comes from the empty string, which finishes at once without an item.
    EXPECT_EQ(std::exchange(trace, {}), ".ab.");

    const auto nextFrame = [&](char item, auto next) {
        trace += item;
        Toolkit::NextFrame({this, next});
    };
    // The string is a temporary, so its items have to be kept alive over the frames that follow.
    AsyncExt::ForEachAsync(std::string("abc"), nextFrame, finish);
    // One Step lets one waiting next run; the one after "c" finds no item left and finishes.
    for (const char* expected : {"a", "ab", "abc", "abc."}) {
        EXPECT_EQ(trace, expected);
        Step();
    }
}

TEST_F(UtilsTest, JsonIsKeptInThePreferencesAndReadFromTheResources) {
    // A name that was never saved reads as an empty object.
    EXPECT_EQ(Utils::GetJson("progress").ToString(), "{}");
    for (const char* text : {R"({"levels":[1,2]})", R"("plain text")"}) {
        Utils::SaveJson("progress", JToken::Parse(text));
        EXPECT_EQ(Utils::GetJson("progress").ToJsonString(), text);
    }

    EXPECT_GT(Utils::GetLocalJson("RankData").Count(), 0);
    EXPECT_THROW(Utils::GetLocalJson("NoSuchTable"), std::runtime_error);
}

TEST_F(UtilsTest, SeasonsAreNumberedInChineseUpToTen) {
    EXPECT_EQ(Utils::GetChineseNumber(0) + Utils::GetChineseNumber(10), "零十");
    EXPECT_EQ(Utils::GetChineseNumber(11) + Utils::GetChineseNumber(-1), "11-1");

    using namespace Tessel::Localization;
    const std::pair<LanguageEnum, QString> titles[] = {
        {LanguageEnum::zh, "第三赛季"}, {LanguageEnum::zht, "第三賽季"}, {LanguageEnum::en, "Season 3"}};
    for (const auto& [language, title] : titles) {
        // The texts in the dictionary belong to the language before, so they are dropped and then
        // loaded for the new one.
        Localization::SetLanguage(language);
        LocalizedDict::Ins().UnLoad();
        LString::Load_ClientScriptText();
        EXPECT_EQ(Utils::SeasonTitle(3), title);
    }
}

TEST_F(UtilsTest, LargeCountsAreShortened) {
    // Digits are cut off, not rounded: 123456 gives "123.45a". A further letter means a further
    // factor of 1000, so a is 10^3, b is 10^6 and j, the tenth, is 10^30.
    const std::pair<double, QString> cases[] = {
        {-0.5, "0"},          {999.9, "999"},    {1000, "1.00a"}, {12'349, "12.34a"}, {123'456, "123.45a"},
        {1'234'567, "1.23b"}, {2.5e30, "2.50j"}, {-123, "-123"},  {-1234, "-1.23a"},
    };
    // The tiny factor moves the value away from zero, so that a double lying just under its
    // decimal value is not cut to the next lower digit.
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Utils::FormatBigInt(Utils::ToBigInt(value * (1 + 1e-12))), text);
    EXPECT_THROW(Utils::ToBigInt(qInf()), std::domain_error);
    EXPECT_EQ(Utils::ToPercent(0.256f, 'f', 1), "25.6");
}

TEST_F(UtilsTest, DrawsFollowTheWeights) {
    struct Prize {
        int weight;
        int Weight() const { return weight; }
    };
    std::map<int, int> drawn;
    for (const auto& pick : Utils::RandomList(std::vector<Prize>{{0}, {1}, {0}, {3}}, 4000))
        ++drawn[pick.value().weight];
    EXPECT_EQ(drawn[0], 0);
    // Weight 3 out of a total of 4 should get three quarters of 4000 draws. The standard deviation
    // is about 27, so 100 leaves ample room.
    EXPECT_NEAR(drawn[3], 3000, 100);
    // With a total weight of zero nothing can be drawn, and the pick is empty.
    EXPECT_FALSE(Utils::RandomList(std::vector<Prize>{{0}}, 1).at(0));

    EXPECT_NEAR(std::ranges::count_if(std::vector(4000, 0.25f), Utils::GetRandom), 1000, 100);
}

TEST_F(UtilsTest, SplittingKeepsEmptyParts) {
    EXPECT_THAT(Utils::Str2Arr(
                    "1,,2", [](const QString& part) { return part.toInt(); }, ','),
                ElementsAre(1, 0, 2));
}

TEST_F(UtilsTest, AskingATwoKeyMapAddsNothingToIt) {
    MultiKeyDictionary<int, QString, int> table;
    table[1]["a"] = 5;
    EXPECT_TRUE(table.ContainsKey(1, "a"));
    EXPECT_FALSE(table.ContainsKey(1, "b"));
    EXPECT_FALSE(table.ContainsKey(2, "a"));
    // Writing through [] creates missing entries. Had ContainsKey gone that way, asking for 2
    // would have left a second entry.
    EXPECT_EQ(table.size(), 1u);
}

} // namespace
