/*
 * Turns one order of the platform's list into a product that the screens can show and sell. The
 * constructor copies the order's fields, LocalPrice picks the price text, and Consumable runs the
 * payment through the order and the native side. No goods are handed out here: IAPModule fetches
 * them from the game server after the payment.
 */
#include "shop/model/IAPProduct.h"

#include "client/account/TolvoLogin.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/text/Localization.h"
#include "platform/bridge/NativeModule.h"
#include "social/model/ItemModule.h"

namespace GameClient {

using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;

IAPProduct::IAPProduct(Tessel::ZentaCenter::ZentaPayOrder::Ptr order) : PayOrder(std::move(order)) {
    // A null order leaves the defaults in place, and Consumable then answers with nothing.
    if (!PayOrder)
        return;
    ID = PayOrder->ID;
    Goods = PayOrder->Payload;
    CNPrice = PayOrder->CnPrice;
    USPrice = PayOrder->UsPrice;
    OrderIndex = PayOrder->OrderIndex;
    StoreID = PayOrder->StoreID;
    const JObject& info = PayOrder->Info;
    Name = info["name"].OptString();
    Desc = info["desc"].OptString();
    ImgName = info["img"].OptString();
    Type = info["type"].OptEnum(IAPProductType::Consumable);
    OtherInfo =
        JObject{{"productType", int(Type)}, {"desc", Desc}, {"payType", Client::Ins->Config->TypeName}};
}

QString IAPProduct::LocalPrice() const {
    const ClientConfig& config = *Client::Ins->Config;
    // A CNPrice of 6 reads "600云币" here, and the store's price is not looked up.
    if (config.IsWelkor)
        return QString::number(CNPrice * 100) + "云币";
    QString price = Localization::Language() == LanguageEnum::zh ? "￥" + QString::number(CNPrice)
                                                                 : "$" + QString::number(USPrice);
    // The list's own price is the fallback: the store's text replaces it only when there is an
    // entry under this StoreID.
    if (const std::optional<JObject> store = config["IAPPrice"].GetObject(); store && !StoreID.isEmpty())
        price = (*store)[StoreID].OptString(price);
    return price;
}

void IAPProduct::Consumable(Toolkit::Callback<std::optional<JArray>> callback) {
    if (!PayOrder) {
        callback(std::nullopt);
        return;
    }
    // Set at payment and not in the constructor, so that the order carries the OpenID of that
    // moment.
    OtherInfo.Add("openid", TolvoLogin::OpenID);
    const auto pay = [](const JObject& data, Toolkit::Callback<std::optional<JObject>> cb) {
        Client::Ins->Native->Order(data, cb);
    };
    const auto paid = [callback](const std::optional<JObject>& answer) {
        callback(answer ? std::optional(JArray()) : std::nullopt);
    };
    PayOrder->StartPay(OtherInfo, pay, {Toolkit::Process(), paid});
}

std::vector<ItemInfo> IAPProduct::Rewards() const {
    std::vector<ItemInfo> rewards;
    for (const JToken& reward : Offer()["rewards"].OptArray()) {
        const JObject line = reward.OptObject();
        if (ItemData* item = (*Client::Ins->Item)[line["id"].OptInt()])
            rewards.emplace_back(item, line["amount"].OptInt());
    }
    return rewards;
}

} // namespace GameClient
