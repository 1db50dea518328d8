#pragma once

#include "framework/json/Json.h"
#include "social/model/SkinType.h"

namespace UI {

/// What a band of season scores earns when the season ends: a row of the table "RankRewardData".
struct RankReward {
    /// Throws when a key is missing or of the wrong kind.
    explicit RankReward(const JObject& row);

    /// The item id of the band's skin in the current season. Meaningless for a band without a skin.
    int SkinId() const;
    int GetSkinId(int season) const { return season + int(SkinType) * 10; }

    int MinRank;
    /// Only shown; from 8001 up, as a band without an end.
    int MaxRank;
    int CoinCount;
    GameClient::SkinType SkinType;
};

} // namespace UI
