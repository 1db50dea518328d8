#pragma once

#include "client/core/BaseModule.h"
#include "shop/model/VipInfo.h"

#include <map>

namespace GameClient {

/// Whether the player is VIP, and how many videos they have watched towards becoming one.
class VipModule : public BaseModule {
public:
    /// Seven videos, and the press that claims.
    static constexpr int Steps = 8;

    /// Throws when a row of the table "VIP" lacks a column or repeats an id.
    void Init(const JObject& data, Toolkit::Callback<> done) override;

    /// Takes the seconds under "vip" of a server's reply; without them the player is not VIP.
    void InitInfo(const JObject& json);

    bool IsVip() const { return Info && Info->DurationTime > 0; }
    /// Whole days left.
    QString RemainDayTime() const;

    /// Steps left, the claim included.
    int RemainTimes() const { return std::max(Steps - VipWatchAdTimes, 1); }
    bool CanGetVip() const { return RemainTimes() == 1; }

    // `VipWatchAdTimes` in the preferences.
    void Load();
    void Save() const;
    void Reset();

    /// Nothing until the first login.
    std::optional<VipInfo> Info;
    std::map<int, VipData> VipDataDic;
    int VipWatchAdTimes = 0;
};

} // namespace GameClient
