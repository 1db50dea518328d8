#pragma once

#include "client/core/Services.h"
#include "online/model/RankData.h"
#include "online/model/RankReward.h"

#include <map>

/// The one place for season tiers, season rewards and the season's number. Reached as `UI::Services::Rank`.
class RankService final : public UI::IOnlyLoadService {
public:
    static constexpr int MaxSeason = 10;

    /// Throws when a table is missing or malformed.
    void Load() override;

    void SetSeason(int last, int cur);
    bool SeasonOut() const { return CurSeason > MaxSeason; }
    bool ShowRedPoint() const { return CurSeason - LastSeason > 1; }

    /// The step that holds the score. The first and the last also take whatever lies beyond them.
    const UI::RankData& GetRankDataByScore(int score) const;
    /// The band of the score and every band below it.
    std::vector<UI::RankReward> GetRankReward(int score) const;

    std::map<RankType, std::vector<UI::RankData>> RankDatasDict;
    /// By rising score.
    std::vector<UI::RankData> RankDatasList;
    std::vector<UI::RankReward> RankRewards;
    /// Both 0 until the login has told them.
    int LastSeason = 0;
    int CurSeason = 0;
};
