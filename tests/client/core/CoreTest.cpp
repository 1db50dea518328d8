/*
 * Checks the small building blocks that the client's screens rely on: layered configuration, the
 * game data tables, titles by score, red points, and dates and times as text. The tests are
 * independent of each other and share just the English texts that the fixture loads. Most of them
 * probe the values on both sides of a bound, where a changed comparison would show first.
 */
#include "client/core/ClientConfig.h"
#include "client/core/DataModule.h"
#include "client/core/DateTimeExt.h"
#include "client/core/Defines.h"
#include "client/core/NotifyMark.h"
#include "client/core/TimeUtil.h"
#include "framework/store/Utils.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "framework/text/LocalizedUtil.h"
#include "support/Test.h"

using namespace GameClient;

namespace {

class CoreTest : public Testing::Test {
protected:
    // The dictionary is one object for the whole process, so texts left by an earlier test are
    // unloaded before the English ones are loaded, and the destructor unloads them again.
    CoreTest() {
        Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::en);
        LocalizedDict::Ins().UnLoad();
        LString::Load_ClientScriptText();
    }
    ~CoreTest() override { LocalizedDict::Ins().UnLoad(); }
};

TEST_F(CoreTest, TheHighestLayerWithAUsableValueDecides) {
    ClientConfig config;
    // The build's values are set before the listener is added, so they do not count among the
    // changes.
    config.Set({{"SupportIAP", false}});
    int changes = 0;
    config.OnChange.Add({this, [&] { ++changes; }});

    // The third layer outranks the server, the server outranks the native one, and the build comes
    // last. ADAwardCoin is 7 on the server and 8 in the native layer, so 7 wins; "many" is no
    // number, so the bamboo reward stays at 100.
    config.UpdateThirdConfig(JObject{{"TypeName", "third"}, {"SupportIAP", true}, {"SupportIAA", true}});
    config.UpdateServerConfig(JObject{{"TypeName", "server"}, {"ADAwardCoin", 7}, {"ADAwardBamboo", "many"}});
    config.UpdateNativeConfig(JObject{{"TypeName", "native"}, {"ADAwardCoin", 8}});
    EXPECT_EQ(config.TypeName, "third");
    EXPECT_EQ(config.AdRewardCoin, 7);
    EXPECT_EQ(config.AdRewardBamboo, 100);
    EXPECT_TRUE(config.SupportIAP);
    EXPECT_FALSE(config.SupportIAA) << "only the build may set it";

    // A null does not hide the layers beneath it, so the name falls back to the server's.
    config.UpdateThirdConfig(JObject{{"TypeName", nullptr}});
    config.UpdateNativeConfig(std::nullopt);
    EXPECT_EQ(config.TypeName, "server");
    // One change for each of the five updates, including those that took values away.
    EXPECT_EQ(changes, 5);
}

TEST_F(CoreTest, ABrokenMiscConfigStopsWithTheRowsName) {
    const auto failure = [this](const std::function<void(JArray rows)>& spoil) {
        // The data is read anew for each case, so one spoiled table does not affect the next. The
        // rows passed to spoil are those inside db, although the array is handed over by value.
        const JObject db = UI::Utils::GetLocalJson("en/Data").AsObject();
        spoil(db["MiscConfig"].AsArray());
        std::string outcome;
        try {
            DataModule().Init(db, {this, [&] { outcome = "started"; }});
        } catch (const std::runtime_error& error) {
            // Appending keeps a start followed by an error apart from a clean start: the result
            // would no longer equal "started". As it is read right after Init, the start must be
            // announced within that call.
            outcome += error.what();
        }
        return outcome;
    };
    const auto adding = [](const JToken& row) { return [row](JArray rows) { rows.Add(row); }; };
    using testing::HasSubstr;

    // Spaces around the numbers and a minus sign are accepted; an empty piece between commas or a
    // value that is not text is refused.
    EXPECT_EQ(failure(adding(JObject{{"Key", "Extra"}, {"Value", " 1 , -2"}})), "started");
    EXPECT_THAT(failure(adding(JObject{{"Key", "Extra"}, {"Value", "1,,2"}})), HasSubstr("Extra"));
    EXPECT_THAT(failure(adding(JObject{{"Key", "Extra"}, {"Value", 5}})), HasSubstr("Extra"));
    EXPECT_THAT(failure(adding(JObject{{"Key", "BuyDeskCoin"}, {"Value", "1"}})),
                HasSubstr("BuyDeskCoin is there twice"));
    EXPECT_THAT(failure([](JArray rows) { rows.Clear(); }), HasSubstr("CreateCostCoin is missing"));
    // A field is an index of every field row, so a row that is one short would be read past its end.
    const auto shortening = [](const QString& key) {
        return [key](JArray rows) {
            for (int i = 0; i < rows.Count(); ++i)
                if (rows[i]["Key"].OptString() == key)
                    rows[i].AsObject()["Value"] = "100,3000";
        };
    };
    for (const QString key : {"ModeEnterReward", "ModeEnterCostMin", "ModeEnterCostMax"})
        EXPECT_THAT(failure(shortening(key)), HasSubstr(key.toStdString() + " has another number of fields"));
}

TEST_F(CoreTest, TitlesChangeAtTheirBounds) {
    // A bound belongs to the title it opens: 49 is still row 0 and 50 is row 1. Scores below the
    // first bound stay in row 0, and those beyond the last stay in the last row.
    for (const auto& [score, row] : {std::pair(-51, 0), {49, 0}, {50, 1}, {2999, 13}, {99999, 14}})
        EXPECT_EQ(Defines::GetRankNameByScore(score), LocalizedUtil::t(Defines::RankName[row].key)) << score;
    for (const auto& [score, row] : {std::pair(1099, 0), {1100, 1}, {7999, 16}, {8000, 17}})
        EXPECT_EQ(Defines::GetScoreNameByScore(score), LocalizedUtil::t(Defines::ScoreName[row].key))
            << score;
}

TEST_F(CoreTest, ARedPointFollowsItsChildren) {
    NotifyMark root, other, first;
    // Held by pointer so that the test can destroy this child while its parent still lives.
    auto second = std::make_unique<NotifyMark>();
    QString heard;
    root.OnChange.Add({this, [&](bool lit) { heard += lit ? "R" : "r"; }});
    first.OnChange.Add({this, [&](bool lit) { heard += lit ? "F" : "f"; }});
    first.SetParentNotify(&root);
    second->SetParentNotify(&root);

    first.ChangeNotify(true);
    second->ChangeNotify(true);
    // The second child keeps the root lit, so moving the first away is not heard there, while the
    // new parent lights up at once.
    first.SetParentNotify(&other);
    // The small letters come while both marks are still dark. Then the root is heard before the
    // child that lit it, and the second child adds nothing because the root is lit already.
    EXPECT_EQ(heard, "rfRF");
    EXPECT_TRUE(root && other);

    // A lit child that is destroyed must take its light with it, or the root would stay lit for
    // good.
    second.reset();
    first.Reset();
    EXPECT_EQ(heard, "rfRFrf");
    EXPECT_FALSE(root || other);
}

TEST_F(CoreTest, TheDayChangesAtMidnightOfUtcPlus8) {
    // 16:00 UTC is midnight at UTC+8, here the start of 2 January 1970, a Friday. Two days later
    // is a Sunday, which counts as 7 and not as 0.
    constexpr qint64 midnight = 16 * 3600;
    EXPECT_EQ(DateTimeExt::GetTodayStart(midnight - 1), midnight - 86400);
    EXPECT_EQ(DateTimeExt::GetTodayStart(midnight), midnight);
    EXPECT_EQ(DateTimeExt::GetDayOfWeek(DateTimeExt::ToDateTime(midnight + 2 * 86400)), 7);
}

TEST_F(CoreTest, TimesReadAsWords) {
    // 2592000 seconds are 30 days. One second less still reads as 29 full days, as parts of a day
    // are cut off.
    for (const auto& [ago, text] : {std::pair(59, "59 s ago"),
                                    {60, "1 min ago"},
                                    {3600, "1 h ago"},
                                    {2591999, "29 d ago"},
                                    {2592000, "Long ago"}})
        EXPECT_EQ(UI::TimeUtil::TimeSpan(StartSecond - ago), text);
    EXPECT_EQ(UI::TimeUtil::FormatTimeMin(65), "01:05");
    // 7322 seconds are 122 minutes and 2 seconds; the minutes run on past 60 and are not turned
    // into hours.
    EXPECT_EQ(UI::TimeUtil::FormatTimeMin(7322), "122:02");
}

} // namespace
