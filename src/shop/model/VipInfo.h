#pragma once

#include "social/model/ItemInfo.h"

namespace GameClient {

/// A row of the table "VIP".
struct VipData {
    /// Throws when a column is missing.
    explicit VipData(const JObject& row);

    int ID;
    /// What comes with the VIP time that videos earn.
    std::vector<ItemInfo> Rewards;
};

/// The player's VIP time as the server last told it, counted down by the client root since.
struct VipInfo {
    VipInfo(const JObject& json, const VipData* data) : DurationTime(json["vip"].OptLong()), Data(data) {}

    /// Claims the VIP time that videos have earned. On success the module has a new `Info`.
    void GetReward(Toolkit::Callback<bool> onDone) const;

    /// Seconds left.
    qint64 DurationTime;
    /// Null when the language's tables lack the row.
    const VipData* Data;
};

} // namespace GameClient
