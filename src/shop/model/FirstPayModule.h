#pragma once

#include "client/core/BaseModule.h"
#include "shop/model/VipInfo.h"

#include <map>

namespace GameClient {

/// The one-time pack of the main menu, for money or for one video. The server counts who took it.
class FirstPayModule : public BaseModule {
public:
    /// A row of the table "FirstPay": what the pack gives. Throws when a column is missing.
    using FirstPayData = VipData;

    struct FirstPayInfo {
        /// Claims the pack for a watched video. On success `Times` is the server's.
        void GetReward(Toolkit::Callback<bool> onDone);

        /// Null when the tables lack row 1.
        const FirstPayData* Data = nullptr;
        /// How often the player has taken it; 0 while it is open.
        int Times = 0;
    };

    void Init(const JObject& data, Toolkit::Callback<> done) override;
    void InitInfo(const JObject& json);
    /// The video form is still open.
    bool CanShow() const { return Info.Data && Info.Times <= 0; }

    FirstPayInfo Info;
    std::map<int, FirstPayData> FirstPayDataDic;
};

} // namespace GameClient
