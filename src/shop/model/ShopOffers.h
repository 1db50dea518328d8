#pragma once

#include "framework/json/Json.h"

namespace UI::Info {

/// A pack of coins on offer in the older shop.
struct ShopCoinData {
    explicit ShopCoinData(const JToken& row)
        : OrderID(row["OrderID"].AsInt()), Count(row["Count"].AsInt()), Cost(row["Cost"].AsInt()) {}

    bool ByAd() const { return Cost <= 0; }

    int OrderID;
    int Count;
    int Cost;
};

/// Cards, or the removal of adverts, on offer in the older shop.
struct ShopPropData {
    explicit ShopPropData(const JToken& row)
        : OrderId(row["OrderID"].AsInt()), PropId(row["PropID"].AsInt()), Count(row["Count"].AsInt()),
          CostType(row["CostType"].AsInt()), CostAmount(row["CostAmount"].AsInt()) {}

    bool ByAd() const { return CostAmount <= 0; }

    int OrderId;
    /// A `PropType`, or `Defines::RemoveAdsPropId`.
    int PropId;
    int Count;
    /// The index of the currency's icon.
    int CostType;
    int CostAmount;
};

} // namespace UI::Info
