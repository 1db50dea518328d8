/*
 * Reads a reward band from its table row, and takes the current season from RankService to find
 * the band's skin: season 3 with skin type 2 gives 23.
 */
#include "online/model/RankReward.h"

#include "client/core/Services.h"
#include "online/model/RankService.h"

namespace UI {

RankReward::RankReward(const JObject& row)
    : MinRank(row["MinRank"].AsInt()), MaxRank(row["MaxRank"].AsInt()), CoinCount(row["CoinCount"].AsInt()),
      SkinType(row["SkinType"].AsEnum<GameClient::SkinType>()) {}

int RankReward::SkinId() const {
    return GetSkinId(Services::Rank->CurSeason);
}

} // namespace UI
