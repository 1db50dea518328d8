#include "shop/model/ShopItemData.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "social/model/IconModule.h"
#include "social/model/ItemModule.h"

namespace GameClient {

ShopItemData::ShopItemData(const JObject& row)
    : ID(row["ID"].AsInt()), Tag(row["Tag"].AsEnum<ShopType>()),
      Item((*Client::Ins->Item)[row["ItemID"].AsInt()]), ItemAmount(row["ItemAmount"].AsInt()),
      Currency((*Client::Ins->Item)[row["CurrencyID"].AsInt()]),
      CurrencyAmount(row["CurrencyAmount"].AsInt()), OrderID(row["OrderID"].AsInt()),
      Title(row["Title"].AsString()), SpriteData((*Client::Ins->Icon)[row["Icon"].AsInt()]) {}

void ShopItemData::Buy(Toolkit::Callback<bool> onDone) const {
    const auto onReply = [onDone](const RPCResp& resp) {
        if (resp.Success()) {
            Client::Ins->Item->SetAmount(resp.Ret.Get("currency").AsObject());
            Client::Ins->Item->SetAmount(resp.Ret.Get("item").AsObject());
        }
        onDone(resp.Success());
    };
    Client::Ins->Network->Req("Business.Buy", {{"OrderID", OrderID}}, {Client::Ins->Item, onReply});
}

} // namespace GameClient
