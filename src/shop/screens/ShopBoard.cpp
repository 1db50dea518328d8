/*
 * Runs a shop with four lists: bamboo packs, coin offers, skins and props. A tab's argument
 * selects the list in OnTabClick, which shows that scroller and has its rows loaded; the cells
 * then draw a row in Fill and act on its Data() when clicked. Bamboo is bought through the IAP
 * module, while coins and props are requested from the server, whose replies pass through
 * TakeTotals into the bag before the player is told. Coin and prop offers come from local JSON and
 * are kept by the board after the first load.
 */
#include "shop/screens/ShopBoard.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/net/ConnectDialog.h"
#include "client/net/NetworkModule.h"
#include "framework/store/Utils.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/AdService.h"
#include "shop/model/IAPModule.h"
#include "shop/model/ShopModule.h"
#include "shop/screens/GetItemDialog.h"
#include "shop/screens/RemoveAdsDialog.h"
#include "social/model/BagModule.h"
#include "social/model/ItemModule.h"
#include "social/model/PlayerModule.h"
#include "social/model/SpriteData.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<ShopBoard> boardType("ShopBoard");
static const Toolkit::QmlType<ShopBambooItem> bambooType("ShopBambooItemBase");
static const Toolkit::QmlType<ShopCoinItem> coinType("ShopCoinItemBase");
static const Toolkit::QmlType<ShopPropItem> propType("ShopPropItemBase");

namespace {

// These are the arguments the tabs carry, not their positions: OnTabClick reads these numbers,
// while SwitchTab counts positions from 0.
enum Tab { BambooTab = 1, CoinTab = 2, SkinTab = 3, PropTab = 4 };

/// The platform and the older shop number cards from 101; the game's items are 98 lower.
constexpr int PropItemOffset = 98;

// Gives an empty sprite for an unknown item or one without sprite data, so callers need no check
// of their own.
Toolkit::Sprite IconOf(int itemId) {
    const ItemData* item = (*Client::Ins->Item)[itemId];
    return item && item->SpriteData ? item->SpriteData->Load() : Toolkit::Sprite();
}

// A picture that doesn't load from the Store atlas is replaced by the bamboo item's icon.
Toolkit::Sprite StorePicture(const QString& name) {
    if (Toolkit::Sprite picture =
            SpriteData(JObject{{"ID", 0}, {"AtlasName", "Store"}, {"SpriteName", name}}).Load())
        return picture;
    return IconOf(int(ItemType::Bamboo));
}

/// Takes the totals that the older shop's actions answer with: they are the server's.
void TakeTotals(const JObject& reply) {
    BagModule& bag = *Client::Ins->Bag;
    // A total below zero is none the server could hold: it is left rather than taken as nothing.
    if (const std::optional<int> bamboo = reply["bamboo"].GetInt(); bamboo >= 0)
        bag.AcquireItemInfo(ItemType::Bamboo)->SetAmount(*bamboo, false);
    if (const std::optional<int> coin = reply["coin"].GetInt(); coin >= 0)
        bag.AcquireItemInfo(ItemType::Coin)->SetAmount(*coin, false);
    // A reply without props leaves the props held as they are.
    const JObject prop = reply["prop"].OptObject();
    if (!prop.IsEmpty())
        Client::Ins->Item->SetAmount(prop);
}

} // namespace

void ShopBoard::Show(int toIndex) {
    ModMenu::Ins->Cover({"UI/TopPanel", "UI/ShopBoard"}, Lumo::Args<ShopBoard>(toIndex));
}

void ShopBoard::OnUIShowArgs(int toIndex) {
    SingleUiBehaviour::OnUIShow();
    // The handlers must be in place before SwitchTab below: for a tab not yet active it only calls
    // SetActive and leaves the loading to them.
    for (TabBtn* tab : tabBtn)
        tab->onActiveChange.Add({this, [this](bool isOn, const QString& arg) { OnTabClick(isOn, arg); }});
    for (TabBtn* tab : skinTabBtn)
        tab->onActiveChange.Add({this, [this](bool isOn, const QString& arg) { OnSkinTabClick(isOn, arg); }});
    Client::Ins->Network->LoginGame(false);
    loading->SetText(std::nullopt);
    SwitchTab(toIndex);
    ModMenu::Ins->HideBanner();
}

void ShopBoard::OnUIResume(bool) {
    ModMenu::Ins->HideBanner();
}

void ShopBoard::SwitchTab(int toIndex) {
    // A position out of range falls back to the first tab, not the nearest: with four tabs, 7
    // opens position 0. At least one tab must exist.
    TabBtn* tab = tabBtn[toIndex >= 0 && toIndex < tabBtn.size() ? toIndex : 0];
    if (tab->isActived)
        OnTabClick(true, tab->customArg);
    else
        tab->SetActive(true);
}

void ShopBoard::ShowList(SimpleScroller* list) {
    // The scroller's parent is switched rather than the scroller, so whatever else lies in that
    // container shows and hides with the list.
    for (SimpleScroller* each : {bambooScroller, coinScroller, skinScroller, propScroller})
        Toolkit::SetActive(each->parentItem(), each == list);
}

void ShopBoard::OnTabClick(bool isOn, const QString& arg) {
    if (!isOn)
        return;
    // Removes a loading or failure text left by the tab shown before.
    loading->SetText(std::nullopt);
    switch (arg.toInt()) {
    case BambooTab:
        ShowList(bambooScroller);
        LoadBambooInfo(true);
        break;
    case CoinTab:
        ShowList(coinScroller);
        LoadCoinData();
        break;
    case SkinTab:
        ShowList(skinScroller);
        // The skins open on the first kind each time this tab is chosen, whichever kind was shown
        // last.
        if (!skinTabBtn.isEmpty()) {
            if (skinTabBtn[0]->isActived)
                OnSkinTabClick(true, skinTabBtn[0]->customArg);
            else
                skinTabBtn[0]->SetActive(true);
        }
        break;
    case PropTab:
        ShowList(propScroller);
        LoadPropData();
        break;
    default:
        break;
    }
}

// The skins are the catalogue's, as in the mall, and bought the same way.
void ShopBoard::OnSkinTabClick(bool isOn, const QString& arg) {
    if (isOn)
        skinScroller->SetDatas(Client::Ins->Shop->GetSkinItemData(static_cast<SkinType>(arg.toInt())));
}

void ShopBoard::LoadBambooInfo(bool showLoading) {
    const ClientConfig& config = *Client::Ins->Config;
    // With adverts but no purchases, the list is a single pack built here and no products are
    // asked for.
    if (!config.SupportIAP && config.SupportIAA) {
        auto free = std::make_shared<IAPProduct>(nullptr);
        free->Goods.Add(JObject{{"bamboo", config.AdRewardBamboo}});
        // A price of zero or less is what ShopBambooItem::Fill takes as free, so this pack gets
        // the video button instead of a price.
        free->CNPrice = -1;
        free->ImgName = "i_zhu_1";
        bambooScroller->SetDatas(std::vector<IAPProductPtr>{free});
        return;
    }
    // The reload after a purchase passes false, so the list is renewed without a loading text over
    // it.
    if (showLoading)
        loading->SetText(LocalizedUtil::t(LString::CHAT_LIST_BOARD_REFRESH_2), LoadingItem::Loading);
    Client::Ins->IAP->UpdateProducts(
        {this, [this, showLoading] {
             const std::vector<IAPProductPtr> packs = Client::Ins->IAP->GetProductList();
             bambooScroller->SetDatas(packs);
             if (showLoading)
                 loading->SetText(packs.empty()
                                      ? std::optional(LocalizedUtil::t(LString::BOOK_BOARD_REFRESH_LIST))
                                      : std::nullopt,
                                  LoadingItem::Empty);
         }});
}

void ShopBoard::LoadCoinData() {
    // The offers are read once and kept. The list is created before the loop, so one that ends up
    // empty counts as loaded too.
    if (!_coinData) {
        _coinData.emplace();
        for (const JToken& row : Utils::GetLocalJson("ShopCoinData").OptArray()) {
            // One bad row is logged and skipped, and the rows after it are still read.
            try {
                const Info::ShopCoinData offer(row);
                if (!offer.ByAd() || Client::Ins->Config->SupportIAA)
                    _coinData->push_back(offer);
            } catch (const std::exception& error) {
                Toolkit::Log::Error("ShopCoinData: {0}", QString::fromUtf8(error.what()));
            }
        }
    }
    coinScroller->SetDatas(*_coinData);
}

void ShopBoard::LoadPropData() {
    // The kept list is shown without another product request, so the choice of offers made at the
    // first load stands for this board.
    if (_propData) {
        propScroller->SetDatas(*_propData);
        return;
    }
    // The products are refreshed first because removeAdsIAP decides whether the remove-ads offer
    // is listed.
    Client::Ins->IAP->UpdateProducts(
        {this, [this] {
             const ClientConfig& config = *Client::Ins->Config;
             // emplace() starts from an empty list, so if two requests were under way the second
             // answer replaces the first and doubles nothing.
             _propData.emplace();
             for (const JToken& row : Utils::GetLocalJson("ShopPropData").OptArray()) {
                 try {
                     const Info::ShopPropData offer(row);
                     // A video here would grant nothing: such offers are left out.
                     if (offer.ByAd())
                         continue;
                     if (offer.PropId == Defines::RemoveAdsPropId &&
                         !(Client::Ins->IAP->removeAdsIAP && config.SupportIAP && config.SupportIAA))
                         continue;
                     _propData->push_back(offer);
                 } catch (const std::exception& error) {
                     Toolkit::Log::Error("ShopPropData: {0}", QString::fromUtf8(error.what()));
                 }
             }
             propScroller->SetDatas(*_propData);
         }});
}

void ShopBambooItem::Fill(const IAPProductPtr& pack) {
    if (!pack)
        return;
    bambooIcon->SetSprite(StorePicture(pack->ImgName));
    const int bamboo = pack->Bamboo();
    const bool free = pack->CNPrice <= 0;
    Toolkit::SetActive(freeBtn, free);
    Toolkit::SetActive(buyBtn, !free);
    // Hidden before the early return below, so a cell that last showed a first purchase doesn't
    // keep its mark on a free pack.
    Toolkit::SetActive(firstPayObj, false);
    countText->SetText("x" + QString::number(bamboo));
    if (free)
        return;
    costText->SetText(pack->LocalPrice());
    // PayOrder may be null; the pack is then drawn as an ordinary purchase.
    const bool first = pack->PayOrder && pack->PayOrder->Info["firstPay"].OptBool();
    Toolkit::SetActive(firstPayObj, first);
    // A first purchase shows what the price buys and the bonus, which the pack's bamboo counts in.
    const int bonus = first && pack->PayOrder ? pack->PayOrder->Info["bonus"].OptInt() : 0;
    // A pack of 120 bamboo with a bonus of 20 reads "x100+20"; without a bonus it reads "x120".
    countText->SetText(bonus > 0 ? QString("x%1+%2").arg(bamboo - bonus).arg(bonus)
                                 : "x" + QString::number(bamboo));
}

void ShopBambooItem::OnAdClick() {
    // The callback is tied to Player and doesn't capture the cell, which may be gone by the time
    // the video ends.
    Services::Ad->ShowVideo(true, {Client::Ins->Player, [] { Client::Ins->Player->GetAdBamboo(); }});
}

void ShopBambooItem::OnBuyClick() {
    const IAPProductPtr pack = Data();
    if (!pack)
        return;
    // Holds the pack itself and not the cell, so the purchase can go on after the list is filled
    // anew.
    const auto buy = [pack] {
        // The purchase starts from the connect dialog's callback, not alongside it.
        ConnectDialog::Show({Client::Ins->IAP, [pack] {
                                 Client::Ins->IAP->Purchase(
                                     pack, {Client::Ins->IAP, [pack] {
                                                // The board may have been closed while the payment
                                                // ran, so it is reloaded only if it still exists;
                                                // the reward dialog shows either way.
                                                if (ShopBoard::Ins)
                                                    ShopBoard::Ins->LoadBambooInfo(false);
                                                GetItemDialog::Show(
                                                    LocalizedUtil::t(LString::UI_CommonTip_Get),
                                                    {ItemInfo(int(ItemType::Bamboo), pack->Bamboo())});
                                            }});
                             }});
    };
    if (Client::Ins->Config->IsWelkor)
        CommonDialog::Confirm(
            LocalizedUtil::t(LString::UI_ShopBambooItem_Pay_Tip, pack->LocalPrice(), pack->Bamboo()),
            {this, buy});
    else
        buy();
}

void ShopCoinItem::Fill(const std::optional<Info::ShopCoinData>& offer) {
    if (!offer)
        return;
    countText->SetText("x" + QString::number(offer->Count));
    // A cell shows either the video button or the buy button, never both.
    Toolkit::SetActive(freeBtn, offer->ByAd());
    Toolkit::SetActive(buyBtn, !offer->ByAd());
    costText->SetText(QString::number(offer->Cost));
}

// Coins for a video are the server's gift too: it keeps their wait.
void ShopCoinItem::OnAdClick() {
    const std::optional<Info::ShopCoinData> offer = Data();
    if (!offer)
        return;
    // The video itself adds no coins here: its callback sends the order, and the bag changes only
    // on a successful reply. The offer is copied into the callbacks, so they don't need the cell.
    Services::Ad->ShowVideo(true, {Client::Ins->Shop, [offer] {
                                       Client::Ins->Network->Req(
                                           "Shop.BuyCoinItem", {{"orderId", offer->OrderID}},
                                           {Client::Ins->Shop, [offer](const RPCResp& resp) {
                                                if (!resp.Success())
                                                    return;
                                                TakeTotals(resp.Ret.OptObject());
                                                CommonTip::Show(
                                                    LocalizedUtil::t(LString::UI_SHOPCOINITEM_ONBUYCLICK_1));
                                            }});
                                   }});
}

void ShopCoinItem::OnBuyClick() {
    const std::optional<Info::ShopCoinData> offer = Data();
    if (!offer)
        return;
    // A player who isn't logged in gets a tip and no order is sent.
    if (!Client::Ins->Network->IsLogin()) {
        CommonTip::Show(LocalizedUtil::t(LString::Please_Login_First));
        return;
    }
    Client::Ins->Network->Req("Shop.BuyCoinItem", {{"orderId", offer->OrderID}},
                              {Client::Ins->Shop, [offer](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   // The bag takes the server's totals before the dialog opens.
                                   // The dialog shows the offer's own count, which is the amount
                                   // gained and not the new total.
                                   TakeTotals(resp.Ret.OptObject());
                                   GetItemDialog::Show(LocalizedUtil::t(LString::UI_CommonTip_Get),
                                                       {ItemInfo(int(ItemType::Coin), offer->Count)});
                               }});
}

void ShopPropItem::Fill(const std::optional<Info::ShopPropData>& offer) {
    if (!offer)
        return;
    // This offer is drawn from the store product: it has a name instead of a count, a store price
    // instead of an item cost, and so no cost icon.
    const bool removeAds = offer->PropId == Defines::RemoveAdsPropId;
    Toolkit::SetActive(costIcon, !removeAds);
    if (removeAds) {
        propIcon->SetSprite(
            SpriteData(JObject{{"ID", 0}, {"AtlasName", "Icons"}, {"SpriteName", "noads"}}).Load());
        countText->SetText(LocalizedUtil::t(LString::Shop_RemoveAds));
        const IAPProductPtr product = Client::Ins->IAP->removeAdsIAP;
        // The price stays empty if the product is no longer there, although the offer is still in
        // the kept list.
        costText->SetText(product ? product->LocalPrice() : QString());
        return;
    }
    // Card 101 becomes item 3 (101 - 98), whose icon is then looked up.
    propIcon->SetSprite(IconOf(offer->PropId - PropItemOffset));
    countText->SetText("x" + QString::number(offer->Count));
    // CostType is used as an item number as it stands, so the offset isn't taken off here.
    costIcon->SetSprite(IconOf(offer->CostType));
    costText->SetText(QString::number(offer->CostAmount));
}

void ShopPropItem::OnBuyClick() {
    const std::optional<Info::ShopPropData> offer = Data();
    if (!offer)
        return;
    // Time without adverts is sold in its own dialog, so no Shop.BuyProp request is sent for it.
    if (offer->PropId == Defines::RemoveAdsPropId) {
        RemoveAdsDialog::Show();
        return;
    }
    // The server prices the offer and answers with the totals, the prop's among them.
    Client::Ins->Network->Req("Shop.BuyProp", {{"orderId", offer->OrderId}},
                              {Client::Ins->Shop, [offer](const RPCResp& resp) {
                                   // A failed reply changes nothing in the bag and opens no
                                   // dialog.
                                   if (!resp.Success())
                                       return;
                                   TakeTotals(resp.Ret.OptObject());
                                   // The dialog needs the game's item number, so the offset comes
                                   // off here as in Fill: two of card 103 show as two of item 5.
                                   GetItemDialog::Show(
                                       LocalizedUtil::t(LString::UI_CommonTip_Get),
                                       {ItemInfo(offer->PropId - PropItemOffset, offer->Count)});
                               }});
}

} // namespace UI
