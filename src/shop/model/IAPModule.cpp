/*
 * Keeps the products sold for money and carries a purchase from the store to the player's bag.
 * UpdateProducts fetches the list and TakeList sorts it into packs and named offers; the store's
 * prices come back as a native event and go into the client's configuration, where
 * IAPProduct::LocalPrice reads them. Purchase pays through the product and then asks the game
 * server for the goods, as payment alone adds nothing to the bag. Purchases, restores and the
 * check after login all go through GetPayResult, which applies the server's values before it
 * reports a delivery.
 */
#include "shop/model/IAPModule.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/menu/MenuEntry.h"
#include "client/net/ConnectDialog.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "platform/analytics/AnalytcsModule.h"
#include "platform/bridge/NativeModule.h"
#include "platform/zenta/ZentaCenter.h"
#include "shop/model/VipModule.h"
#include "social/model/ItemModule.h"
#include "social/model/PlayerModule.h"

#include <algorithm>

namespace GameClient {

using Tessel::ZentaCenter::ZentaPayOrder;
using UI::CommonTip;

namespace {

/// After the player's record; see docs/architecture.md.
constexpr int LoginPlace = 90;

// The mark is a number: 1 or more sets it, 0 does not.
bool Marked(const JObject& goods, const char* mark) {
    return goods[mark].OptInt() >= 1;
}

} // namespace

void IAPModule::Init(const JObject&, Toolkit::Callback<> done) {
    NetworkModule& network = *Client::Ins->Network;
    NativeModule& native = *Client::Ins->Native;
    native.RegisterEvent("IAP.Update", {this, [this](const NativeAnswer& prices) { OnPriceUpdate(prices); }});
    native.RegisterEvent("IAP.Result",
                         {this, [this](const NativeAnswer&) {
                              UI::ConnectDialog::Show({this, [this] { UpdateResults({}, true); }});
                          }});
    network.LoginReaders.Add(90, {this, [this](const LoginReply& login) {
                                      // The flag is only raised here, so a second login before the
                                      // sync cannot lower it.
                                      _deliverWhenSynced =
                                          _deliverWhenSynced || (login.First && login.LoggedIn);
                                  }});
    // Goods paid for while the game was not running, fetched without holding the player up.
    network.OnSynced.Add(0, {this, [this] {
                                 // The flag is cleared as it is read, so the next sync does not
                                 // ask again.
                                 if (std::exchange(_deliverWhenSynced, false))
                                     GetPayResult({this,
                                                   [](bool delivered) {
                                                       if (delivered)
                                                           CommonTip::Show(
                                                               LocalizedUtil::t(LString::OrderReSend));
                                                   }},
                                                  {.block = false});
                             }});
    // Init only registers handlers, so the start does not wait for a product list or a store.
    done();
}

void IAPModule::UpdateProducts(Toolkit::Callback<> cb) {
    const auto onList = [this, cb](const std::optional<std::vector<ZentaPayOrder::Ptr>>& orders) {
        Products.clear();
        if (orders)
            TakeList(*orders);
        // The one price request is spent only on a list with packs, so an empty first list leaves
        // it to a later one. TakeList must have run, as UpdatePrice reads what it filled in.
        if (!Products.empty() && !hasUpdatePrice) {
            hasUpdatePrice = true;
            UpdatePrice();
        }
        if (cb)
            cb();
    };
    ZentaPayOrder::GetOrderList({this, onList});
}

void IAPModule::TakeList(const std::vector<ZentaPayOrder::Ptr>& orders) {
    removeAdsIAP = newYearBoxIAP = firstPayIAP = vipIAP = flashSalesIAP = nullptr;
    bool firstPay = false;
    for (const ZentaPayOrder::Ptr& order : orders) {
        auto product = std::make_shared<IAPProduct>(order);
        const JObject goods = product->Goods[0].OptObject();
        // A single goods object carries its own marks; with two or more, the second carries them.
        // So [{"bamboo": 60}] lands in Products under its ID, while [{...}, {"vip": 1}] becomes
        // vipIAP. A single one without a mark or bamboo is not offered at all.
        if (product->Goods.Count() < 2) {
            if (Marked(goods, "removeAds"))
                removeAdsIAP = product;
            else if (Marked(goods, "newYearBox"))
                newYearBoxIAP = product;
            else if (product->Bamboo() >= 1)
                Products[product->ID] = product;
            continue;
        }
        const JObject offer = product->Offer();
        if (Marked(offer, "flashSales"))
            flashSalesIAP = product;
        // The flash-sale test stands apart, so one product can be both the flash sale and the
        // first-pay offer. First pay and vip exclude each other, and first pay wins.
        if (Marked(offer, "firstPay")) {
            firstPayIAP = product;
            firstPay = true;
        } else if (Marked(offer, "vip")) {
            vipIAP = product;
        }
    }
    // Triggered after the loop, so that listeners find all offers in place, and once even if two
    // products carry the mark.
    if (firstPay)
        EvtFirstPay.Trigger();
    // The first-pay and ad-removal buttons wait for these products.
    UI::MenuEntry::Changed();
}

std::vector<IAPProductPtr> IAPModule::GetProductList() const {
    std::vector<IAPProductPtr> packs;
    for (const auto& [id, product] : Products)
        packs.push_back(product);
    // The map yields the packs by rising ID, and a stable sort keeps that order among equals: IDs
    // 3 and 7 with the same OrderIndex stay 3, 7.
    std::ranges::stable_sort(packs, {}, &IAPProduct::OrderIndex);
    return packs;
}

void IAPModule::UpdatePrice() {
    JObject ids;
    for (const auto& [id, product] : Products)
        ids.Add(product->StoreID, int(product->Type));
    // These two are kept outside Products and so have to be added here; either may be null.
    for (const IAPProductPtr& offer : {removeAdsIAP, newYearBoxIAP})
        if (offer)
            ids.Add(offer->StoreID, int(offer->Type));
    Client::Ins->Native->UpdatePrice(ids);
}

void IAPModule::OnPriceUpdate(const std::optional<JObject>& prices) {
    if (!prices)
        return;
    ClientConfig& config = *Client::Ins->Config;
    // Merging into a copy of the known prices keeps those of products that this answer does not
    // name.
    JObject known = config["IAPPrice"].GetObject().value_or(JObject()).Copy();
    config.UpdateNativeConfig(JObject{{"IAPPrice", known.Merge(*prices)}});
}

void IAPModule::UpdateResults(Toolkit::Callback<bool> cb, bool isRestore) {
    UI::ConnectDialog::Show({this, [this, cb, isRestore] {
                                 GetPayResult({this, [cb, isRestore](bool delivered) {
                                                   // `cb` may be empty here, whereas GetPayResult calls
                                                   // its own callback without a check.
                                                   if (cb)
                                                       cb(delivered);
                                                   if (isRestore && delivered)
                                                       CommonTip::Show(
                                                           LocalizedUtil::t(LString::OrderReSend));
                                               }});
                             }});
}

void IAPModule::GetPayResult(Toolkit::Callback<bool> cb, ReqOptions options) {
    Client& client = *Client::Ins;
    // Without a player ID nothing is sent, and the caller hears false before this method returns.
    if (client.Player->ID <= 0) {
        cb(false);
        return;
    }
    const JObject param{{"uid", client.Player->ID},
                        {"appId", Tessel::ZentaCenter::ZentaCenter::AppConfig->AppID()},
                        {"pkgType", NativeModule::GetPkgType()}};
    const auto onReply = [this, cb](const RPCResp& resp) {
        if (!resp.Success()) {
            cb(false);
            return;
        }
        const JObject reply = resp.Ret.OptObject();
        const JArray rewards = reply["rewards"].OptArray();
        Client& client = *Client::Ins;
        // The values held before the reply serve as defaults and as the mark to beat. With
        // vipBefore at 500, a reply without "vip" gives 500 and is nothing new, while 800 counts
        // as a delivery.
        const qint64 vipBefore = client.VIP->Info ? client.VIP->Info->DurationTime : 0;
        const qint64 adFreeBefore = client.Player->RemoveAdv;
        const qint64 vip = reply["vip"].OptLong(vipBefore);
        const qint64 adFree = reply["removeAdv"].OptLong(adFreeBefore);
        // Goods first, so that whoever hears of the delivery finds them in the bag.
        for (const JToken& reward : rewards)
            if (const std::optional<JObject> line = reward.GetObject();
                line && (*line)["id"].GetInt() && (*line)["amount"].GetInt())
                client.Item->SetAmount(*line);
        client.VIP->InitInfo(JObject{{"vip", vip}});
        client.Player->RemoveAdv = adFree;
        // A lower "vip" or "removeAdv" has been stored above as well, but does not count as a
        // delivery.
        const bool delivered = !rewards.IsEmpty() || vip > vipBefore || adFree > adFreeBefore;
        // `cb` runs without waiting for the new list.
        if (delivered)
            UpdateProducts();
        cb(delivered);
    };
    client.Network->Req("COrder.GetPayOrderResult", param, {this, onReply}, options);
}

void IAPModule::Purchase(const IAPProductPtr& product, Toolkit::Callback<> onDelivered) {
    // A null product is ignored in the same way as a second purchase: no tip, and `onDelivered` is
    // not called.
    if (_paying || !product)
        return;
    // No wait tip: the store's own screen is in front meanwhile.
    _paying = true;
    product->Consumable({this, [this, onDelivered](const std::optional<JArray>& goods) {
                             if (!goods) {
                                 _paying = false;
                                 CommonTip::Show(LocalizedUtil::t(LString::PayFailure));
                                 return;
                             }
                             // `isRestore` is false, so that the player does not get the restore
                             // tip on top of the ones below.
                             UpdateResults({this,
                                            [this, onDelivered](bool delivered) {
                                                // Released before the tips and `onDelivered`, so
                                                // that `onDelivered` can start another purchase.
                                                _paying = false;
                                                // The store has been paid, but the server reported
                                                // nothing new. The goods can still arrive through a
                                                // later GetPayResult.
                                                if (!delivered) {
                                                    CommonTip::Show(
                                                        LocalizedUtil::t(LString::OrderStateError));
                                                    return;
                                                }
                                                CommonTip::Show(LocalizedUtil::t(LString::PaySuccessed));
                                                if (onDelivered)
                                                    onDelivered();
                                            }},
                                           false);
                         }});
}

} // namespace GameClient
