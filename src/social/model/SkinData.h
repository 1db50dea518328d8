#pragma once

#include "framework/json/Json.h"
#include "social/model/SkinType.h"

namespace UI::Info {

/// A skin on offer in the older shop.
struct SkinData {
    explicit SkinData(const JToken& row)
        : SkinId(row["SkinID"].AsInt()), Type(row["SkinType"].AsEnum<GameClient::SkinType>()),
          CostType(row["CostType"].AsInt()), CostAmount(row["CostAmount"].AsInt()) {}

    bool IsSeason() const { return SkinId > 1000; }

    int SkinId;
    GameClient::SkinType Type;
    int CostType;
    int CostAmount;
};

/// Such an offer, and whether the player has it.
struct SkinInfo {
    SkinData Data;
    /// 0 not owned, 1 owned, 2 in use.
    int Status;
};

} // namespace UI::Info
