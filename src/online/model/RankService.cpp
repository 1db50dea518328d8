/*
 * Loads the season tables once and answers from them which tier step and which rewards a score
 * has.
 */
#include "online/model/RankService.h"

#include "framework/store/Utils.h"

using UI::RankData;
using UI::RankReward;

void RankService::Load() {
    // The tables are the same in every language, so a restart has nothing new to read.
    if (!RankDatasList.empty())
        return;

    for (const JToken row : UI::Utils::GetLocalJson("RankData").AsArray()) {
        const RankData& step = RankDatasList.emplace_back(row.AsObject());
        RankDatasDict[step.RankType].push_back(step);
    }
    // GetRankDataByScore returns a reference into the list and so needs at least one row.
    if (RankDatasList.empty())
        throw std::runtime_error("The table RankData has no rows");

    for (const JToken row : UI::Utils::GetLocalJson("RankRewardData").AsArray())
        RankRewards.emplace_back(row.AsObject());
}

void RankService::SetSeason(int last, int cur) {
    LastSeason = last;
    CurSeason = cur;
}

const RankData& RankService::GetRankDataByScore(int score) const {
    // Needs the rows by rising Score. With steps at 0, 100 and 200, a score of 150 finds 200 above
    // it and gives the step at 100, while -5 finds the first step and gives that.
    const auto above = std::ranges::upper_bound(RankDatasList, score, {}, &RankData::Score);
    return above == RankDatasList.begin() ? *above : *std::prev(above);
}

std::vector<RankReward> RankService::GetRankReward(int score) const {
    std::vector<RankReward> earned = RankRewards;
    // MaxRank plays no part, so the lower bands stay in.
    std::erase_if(earned, [score](const RankReward& band) { return band.MinRank > score; });
    return earned;
}
