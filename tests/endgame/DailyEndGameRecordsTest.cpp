/*
 * Checks the records of the daily endgame puzzle: how the reply's JSON becomes an EndGameInfo, how
 * move texts are decoded, how strict the result replies are and how the pass rate is rounded.
 * Daily builds a valid reply, which the tests then spoil piece by piece. They work on plain
 * values, without a window.
 */
#include "endgame/model/EndGameInfo.h"
#include "endgame/model/EndGameLevel.h"
#include "endgame/screens/DailyEndGame.h"

#include <gmock/gmock.h>

namespace {

using namespace GameClient;

// The chessboard is itself JSON carried as text, so a test can break the outer object or the inner
// one separately.
JObject Daily(const QString& chessboard) {
    return {{"day", 20500},   {"chessboard", chessboard}, {"dailyTotal", 3}, {"dailyTimes", 1},
            {"joinCount", 8}, {"passCount", 1},           {"local", "广东"}, {"localPass", 0}};
}

TEST(DailyEndGameRecords, AMoveTextIsTwoPointsOnTheBoardAndAnythingElseIsAFormatError) {
    // File 0 row 8 to file 3 row 8, and the corners of the board.
    EXPECT_EQ(*Game::EndGameLevel::DecodeMoveList(JArray{JObject{{"v", "08-38"}}}),
              std::vector<int>{(3 + 16 * 11) + 256 * (6 + 16 * 11)});
    // File and row are both shifted by 3 and a row counts 16, so 89 is (8 + 3) + 16 * (9 + 3) =
    // 203. The move is start + 256 * end.
    EXPECT_EQ(*Game::EndGameLevel::DecodeMoveList(JArray{JObject{{"v", "00-89"}}}),
              std::vector<int>{(3 + 16 * 3) + 256 * (11 + 16 * 12)});
    // File 9 is off the board, and a move must not end where it starts. An entry must also be an
    // object whose v is text.
    for (const JToken bad : JArray{JObject{{"v", "90-10"}}, JObject{{"v", "09-0a"}}, JObject{{"v", "-10"}},
                                   JObject{{"v", "08-08"}}, JObject{{"v", "08+38"}}, JObject{{"v", "08-380"}},
                                   JObject{{"v", 838}}, JObject{}, "08-38"}) {
        SCOPED_TRACE(bad.ToJsonString().toStdString());
        try {
            // The bad entry follows a good one, so it must reject the whole list and not just cut
            // it short.
            Game::EndGameLevel::DecodeMoveList(JArray{JObject{{"v", "08-38"}}, bad});
            ADD_FAILURE() << "taken";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("Move list format error: "));
        }
    }
}

TEST(DailyEndGameRecords, TheDailyInfoNeedsItsMembersAndMayLackTheSolution) {
    const EndGameInfo info(Daily(R"({"FEN": "4k4/9/9/9/9/9/9/9/9/4K4 w", "moveList": [{"v": "40-41"}]})"));
    EXPECT_EQ(info.Chessboard, "4k4/9/9/9/9/9/9/9/9/4K4 w");
    EXPECT_EQ(info.TriesLeft(), 2);
    EXPECT_EQ(info.MoveList, std::vector<int>{(7 + 16 * 3) + 256 * (7 + 16 * 4)});
    EXPECT_FALSE(EndGameInfo(Daily(R"({"FEN": "4k4/9/9/9/9/9/9/9/9/4K4 w"})")).MoveList.has_value());
    EXPECT_TRUE(EndGameInfo([] {
                    JObject json = Daily(R"({"FEN": "x"})");
                    json.Remove("local");
                    return json;
                }())
                    .Location.isEmpty());

    for (const char* key :
         {"day", "chessboard", "dailyTotal", "dailyTimes", "joinCount", "passCount", "localPass"}) {
        SCOPED_TRACE(key);
        JObject json = Daily(R"({"FEN": "x"})");
        json.Remove(key);
        EXPECT_ANY_THROW(EndGameInfo{json});
        // Counts are not converted from numeric text. For chessboard the type is right, but the
        // text 7 holds no object with a FEN.
        json[key] = "7";
        EXPECT_ANY_THROW(EndGameInfo{json});
    }
    EXPECT_ANY_THROW(EndGameInfo(Daily(R"({"moveList": []})")));
    EXPECT_ANY_THROW(EndGameInfo(Daily("not json")));
}

TEST(DailyEndGameRecords, ResultRepliesAreStrict) {
    const EndGameSuccessResultInfo success({{"rank", 3}, {"passRate", 40}, {"firstToday", false}});
    EXPECT_EQ(success.ToString(), "Rank: 3, Pct: 40, FirstToday: False");
    EXPECT_EQ(EndGameFailResultInfo({{"passRate", 12}, {"friendPass", 0}}).ToString(),
              "Pct: 12, PassCount: 0");
    // Here firstToday is missing; in the next line passRate is text instead of a number.
    EXPECT_ANY_THROW(EndGameSuccessResultInfo({{"rank", 3}, {"passRate", 40}}));
    EXPECT_ANY_THROW(EndGameFailResultInfo({{"passRate", "12"}, {"friendPass", 0}}));
}

TEST(DailyEndGameRecords, ThePassRateIsRoundedHalvesToEven) {
    struct Case {
        int passed, joined, percent;
    };
    // 1 of 8 is 12.5 and goes down to 12, while 3 of 8 is 37.5 and goes up to 38. With nobody
    // joined the result is 0, not a division by zero.
    for (const Case test :
         {Case{0, 0, 0}, Case{1, 3, 33}, Case{1, 8, 12}, Case{3, 8, 38}, Case{2, 3, 67}, Case{5, 5, 100}})
        EXPECT_EQ(DailyEndGame::PassPercent(test.passed, test.joined), test.percent)
            << test.passed << "/" << test.joined;
}

} // namespace
