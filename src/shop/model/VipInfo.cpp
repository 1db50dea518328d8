/*
 * Reads the VIP table's rows and claims the earned VIP time, passing the server's reply on to the
 * item totals and the VIP module.
 */
#include "shop/model/VipInfo.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "shop/model/VipModule.h"
#include "social/model/ItemModule.h"

namespace GameClient {

using Toolkit::Format;

VipData::VipData(const JObject& row) : ID(row["ID"].AsInt()) {
    for (int i = 1; i <= 3; ++i)
        Rewards.emplace_back(row[Format("ItemID{0}", i)].AsInt(), row[Format("ItemAmount{0}", i)].AsInt());
}

void VipInfo::GetReward(Toolkit::Callback<bool> onDone) const {
    // Captures `onDone` by value and not `this`: `InitInfo` replaces the module's `Info`, which
    // may be the very object that this was called on.
    const auto onReply = [onDone](const RPCResp& resp) {
        if (resp.Success()) {
            const JObject reply = resp.Ret.AsObject();
            for (const JToken& total : reply["rewards"].AsArray())
                Client::Ins->Item->SetAmount(total.AsObject());
            Client::Ins->VIP->InitInfo(reply);
            // Here rather than in `onDone`, or closing the screen early would keep the videos for another
            // claim.
            Client::Ins->VIP->Reset();
        }
        onDone(resp.Success());
    };
    Client::Ins->Network->Req("Business.BuyVipPay", {{"id", Data->ID}}, {Client::Ins->VIP, onReply});
}

} // namespace GameClient
