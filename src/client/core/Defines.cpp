/*
 * Holds the shared reward, chat and title tables and turns scores into translated titles. The two
 * title tables are searched by halves, so their scores must stay in ascending order. They are read
 * differently: a RankName score is where a title begins, a ScoreName score is where it ends.
 */
#include "client/core/Defines.h"

#include "client/core/Services.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "online/model/RankService.h"

namespace GameClient::Defines {

using enum Game::GameMode;

// A LocalAi win pays 100, any other end 60.
const RewardTable BattleReward{
    {LocalAi, {100, 60}},  {LocalPvp, {0, 0}},        {LocalEndGame, {100, 30}},
    {OnlinePvp, {200, 0}}, {DailyEndGame, {200, 50}},
};

// Other modes have no entry here, so a lookup must allow for a missing key.
const RewardTable BambooReward{{OnlinePvp, {150, 0}}};

// Since the index is what travels, reordering these lines would change what a sent index means.
const std::array<QString, 14> ChatPreset{
    LString::DEFINES_CHAT_0,  LString::DEFINES_CHAT_1,  LString::DEFINES_CHAT_2,  LString::DEFINES_CHAT_3,
    LString::DEFINES_CHAT_4,  LString::DEFINES_CHAT_5,  LString::DEFINES_CHAT_6,  LString::DEFINES_CHAT_7,
    LString::DEFINES_CHAT_8,  LString::DEFINES_CHAT_9,  LString::DEFINES_CHAT_10, LString::DEFINES_CHAT_11,
    LString::DEFINES_CHAT_12, LString::DEFINES_CHAT_13,
};

const std::array<Title, 15> RankName{{
    {-50, LString::DEFINES_RANK_0},
    {50, LString::DEFINES_RANK_1},
    {120, LString::DEFINES_RANK_2},
    {200, LString::DEFINES_RANK_3},
    {300, LString::DEFINES_RANK_4},
    {420, LString::DEFINES_RANK_5},
    {550, LString::DEFINES_RANK_6},
    {690, LString::DEFINES_RANK_7},
    {840, LString::DEFINES_RANK_8},
    {1000, LString::DEFINES_RANK_9},
    {1200, LString::DEFINES_RANK_10},
    {1500, LString::DEFINES_RANK_11},
    {1900, LString::DEFINES_RANK_12},
    {2400, LString::DEFINES_RANK_13},
    {3000, LString::DEFINES_RANK_14},
}};

const std::array<Title, 18> ScoreName{{
    {1100, LString::DEFINES_SCORE_0},
    {1200, LString::DEFINES_SCORE_1},
    {1300, LString::DEFINES_SCORE_2},
    {1500, LString::DEFINES_SCORE_3},
    {1700, LString::DEFINES_SCORE_4},
    {1900, LString::DEFINES_SCORE_5},
    {2100, LString::DEFINES_SCORE_6},
    {2400, LString::DEFINES_SCORE_7},
    {2700, LString::DEFINES_SCORE_8},
    {3000, LString::DEFINES_SCORE_9},
    {3400, LString::DEFINES_SCORE_10},
    {3800, LString::DEFINES_SCORE_11},
    {4200, LString::DEFINES_SCORE_12},
    {4800, LString::DEFINES_SCORE_13},
    {5500, LString::DEFINES_SCORE_14},
    {6500, LString::DEFINES_SCORE_15},
    {8000, LString::DEFINES_SCORE_16},
    {8000, LString::DEFINES_SCORE_17},
}};

// Takes the last title that begins at or below the score: for 130 the first entry above is 200, so
// the one before it, 120, is used. Scores under -50 still get the first title.
QString GetRankNameByScore(int score) {
    const auto above = std::ranges::upper_bound(RankName, score, {}, &Title::score);
    return LocalizedUtil::t((above == RankName.begin() ? *above : *std::prev(above)).key);
}

// Takes the first title whose end lies above the score: 1450 gets the one ending at 1500, and 1500
// already the next. From 8000 on nothing lies above, so the last title is used; 7999 gets the one
// before it.
QString GetScoreNameByScore(int score) {
    const auto above = std::ranges::upper_bound(ScoreName, score, {}, &Title::score);
    return LocalizedUtil::t((above == ScoreName.end() ? ScoreName.back() : *above).key);
}

// The tier's number becomes part of the text key: tier 3 reads "SeasonRankName_3". Renumbering the
// tiers would therefore change their names.
QString GetSeasonRankNameByScore(int score) {
    const RankType tier = UI::Services::Rank->GetRankDataByScore(score).RankType;
    return LocalizedUtil::t(Toolkit::Format("SeasonRankName_{0}", int(tier)));
}

} // namespace GameClient::Defines
