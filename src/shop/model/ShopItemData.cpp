/*
 * Builds one shop offer from its table row and buys it from the server, whose totals then go into
 * the item module.
 */
#include "shop/model/ShopItemData.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "social/model/IconModule.h"
#include "social/model/ItemModule.h"
#include "toolkit/Log.h"

namespace GameClient {

// The items and the icon are looked up once and kept as pointers, so both modules must be filled
// before the rows are read.
ShopItemData::ShopItemData(const JObject& row)
    : ID(row["ID"].AsInt()), Tag(row["Tag"].AsEnum<ShopType>()),
      Item((*Client::Ins->Item)[row["ItemID"].AsInt()]), ItemAmount(row["ItemAmount"].AsInt()),
      Currency((*Client::Ins->Item)[row["CurrencyID"].AsInt()]),
      CurrencyAmount(row["CurrencyAmount"].AsInt()), OrderID(row["OrderID"].AsInt()),
      Title(row["Title"].AsString()), SpriteData((*Client::Ins->Icon)[row["Icon"].AsInt()]) {}

void ShopItemData::Buy(Toolkit::Callback<bool> onDone) const {
    const auto onReply = [onDone](const RPCResp& resp) {
        ItemModule& items = *Client::Ins->Item;
        const JObject reply = resp.Ret.OptObject();
        const JObject currency = reply["currency"].OptObject();
        const JObject item = reply["item"].OptObject();
        // Both totals or neither: a skin is not had without its price, nor paid for without the skin.
        const bool taken = resp.Success() && items.IsTotal(currency) && items.IsTotal(item);
        if (taken) {
            items.SetAmount(currency);
            items.SetAmount(item);
        } else if (resp.Success()) {
            // Only a success with unusable totals is logged; a refusal by the server just gives
            // false.
            Toolkit::Log::Error("Business.Buy: the reply cannot be read: {0}", resp.Ret.ToString());
        }
        // Called without a check, so `onDone` must be set.
        onDone(taken);
    };
    // Only the OrderID is sent, no price or amount.
    Client::Ins->Network->Req("Business.Buy", {{"OrderID", OrderID}}, {Client::Ins->Item, onReply});
}

} // namespace GameClient
