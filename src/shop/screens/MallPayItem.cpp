/*
 * Fills a cell of the pay page from either kind of row and carries out its purchase or free claim.
 * Fill resets the cell and sends the row to FillRow or FillPack, which leave exactly one of _offer
 * and _bambooInfo set; the click handlers decide by these what to do. A free offer also has a
 * label that ShowWait updates while runUpdate is on. Purchases and claims outlive the cell's
 * current row, so their callbacks capture the offer or pack and never the cell.
 */
#include "shop/screens/MallPayItem.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/Services.h"
#include "client/core/TimeUtil.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/AdService.h"
#include "shop/model/IAPModule.h"
#include "shop/model/ShopModule.h"
#include "shop/screens/GetItemDialog.h"
#include "shop/screens/PayPage.h"
#include "social/model/SpriteData.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Time.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<MallPayItem> qmlType("MallPayItemBase");

namespace {

// QString::number drops needless decimals: 60 gives x60, 4.5 gives x4.5.
QString Times(double amount) {
    return "x" + QString::number(amount);
}

void ShowSprite(Toolkit::Image* image, const SpriteData* sprite) {
    image->SetSprite(sprite ? sprite->Load() : Toolkit::Sprite());
}

// Looks for the picture in the store atlas first and falls back to the bamboo bundle, so a pack
// with an unknown picture name still gets an icon.
Toolkit::Sprite StorePicture(const QString& name) {
    const SpriteData store{JObject{{"ID", 0}, {"AtlasName", "Store"}, {"SpriteName", name}}};
    if (Toolkit::Sprite picture = store.Load())
        return picture;
    return SpriteData(JObject{{"ID", 0}, {"AtlasName", "ItemIcon"}, {"SpriteName", "bamboo_bundle"}}).Load();
}

} // namespace

// The reset comes first because cells are reused: a pack must not keep the offer of the row before
// it. A row holding a null pointer fills nothing, and both click handlers then return early.
void MallPayItem::Fill(const PayRow& row) {
    _offer = nullptr;
    _bambooInfo = nullptr;
    runUpdate = false;
    if (const auto* offer = std::get_if<const ShopItemData*>(&row); offer && *offer)
        FillRow(**offer);
    else if (const auto* pack = std::get_if<IAPProductPtr>(&row); pack && *pack)
        FillPack(*pack);
}

void MallPayItem::FillRow(const ShopItemData& row) {
    _offer = &row;
    // Besides the look, this picks which of the shop's two free timers ShowWait reads and
    // OnFreeClick sets.
    payType = row.Tag == ShopType::Bamboo ? PayEnum::Bamboo : PayEnum::Coin;
    Toolkit::SetActive(objPropText, true);
    Toolkit::SetActive(objOrderText, false);
    labCurrencyAmount->SetText(Times(row.CurrencyAmount));
    labTitle->SetText(row.Title);
    // A coin pack that gives more than a hundred coins for each bamboo shows the rest as its bonus.
    const int bonus = row.IsFree() ? 0 : row.ItemAmount - row.CurrencyAmount * 100;
    Toolkit::SetActive(objFirstPay, bonus > 0);
    // 1200 coins for 10 bamboo make a bonus of 1200 - 1000 = 200, so the label reads x1000 and the
    // badge names the other 200. Without the max, 5 items at a price of 10 would have a bonus of
    // -995 and the label would read x1000 instead of x5.
    labAmount->SetText(Times(row.ItemAmount - std::max(bonus, 0)));
    if (bonus > 0)
        labFirstPayAmount->SetText(LocalizedUtil::t(LString::UI_MALLBAMBOOITEM_UPDATECELL, bonus));
    ShowSprite(sprIcon, row.SpriteData);
    ShowSprite(sprCurrencyIcon, row.Currency ? row.Currency->SpriteData : nullptr);
    Toolkit::SetActive(objFreePay, row.IsFree());
    Toolkit::SetActive(objAdIcon, Client::Ins->Config->SupportIAA);
    Toolkit::SetActive(objPay, !row.IsFree());
    runUpdate = row.IsFree();
    if (row.IsFree()) {
        // Called once at once, so that the label is right before the next frame comes.
        ShowWait();
        Toolkit::EveryFrame({this, [this] {
                                 if (runUpdate)
                                     ShowWait();
                             }});
    }
}

void MallPayItem::FillPack(const IAPProductPtr& pack) {
    _bambooInfo = pack;
    payType = PayEnum::Bamboo;
    Toolkit::SetActive(objPropText, false);
    Toolkit::SetActive(objOrderText, true);
    sprIcon->SetSprite(StorePicture(pack->ImgName));
    const int bamboo = pack->Bamboo();
    // A pack for nothing would need an offer of the catalogue to claim, which it is not: it has no button.
    Toolkit::SetActive(objFreePay, false);
    if (pack->CNPrice <= 0) {
        Toolkit::SetActive(objPay, false);
        Toolkit::SetActive(objFirstPay, false);
        labTitle->SetText(LocalizedUtil::t(LString::UI_FREEBAMBOO_MALLBOARD));
        labAmount->SetText(Times(bamboo));
        return;
    }
    Toolkit::SetActive(objPay, true);
    labOrderAmount->SetText(pack->LocalPrice());
    // The order may be absent, in which case the pack does not count as a first purchase.
    const bool first = pack->PayOrder && pack->PayOrder->Info["firstPay"].OptBool();
    // Ten bamboo for each unit of the price are the base. A pack at 6 with 66 bamboo has a base of
    // 60 and a bonus of 6.
    const double base = pack->CNPrice * 10;
    const double bonus = bamboo - base;
    Toolkit::SetActive(objFirstPay, first || bonus > 0);
    labTitle->SetText(LocalizedUtil::t(LString::UI_BAMBOO_MALLBOARD_BUY, base));
    // The first purchase takes precedence over the bonus, as both share one badge. In the example
    // above either case shows x60, but the badge text differs. A pack with no bonus shows its full
    // amount.
    if (first) {
        labFirstPayAmount->SetText(LocalizedUtil::t(LString::UI_MALLPAYITEM_UPDATECELL_1));
        labAmount->SetText(Times(base));
    } else if (bonus > 0) {
        labFirstPayAmount->SetText(LocalizedUtil::t(LString::UI_MALLPAYITEM_UPDATECELL_2, bonus));
        labAmount->SetText(Times(bamboo - bonus));
    } else {
        labAmount->SetText(Times(bamboo));
    }
}

// Writes either the free text or the time left, for coins or bamboo by payType. Once the offer is
// open it switches runUpdate off, as there is nothing left to count down.
void MallPayItem::ShowWait() {
    if (!_offer)
        return;
    const ShopModule& shop = *Client::Ins->Shop;
    const bool coin = payType == PayEnum::Coin;
    const bool open = coin ? shop.CanFreeCoin() : shop.CanBamboo();
    // A duration, not a time of day.
    labFreeAdDownTime->SetText(open ? LocalizedUtil::t(LString::Free_Tips)
                                    : TimeUtil::FormatTimeMin(coin ? shop.GetRemainFreeCoinTime()
                                                                   : shop.GetRemainFreeBamboonTime()));
    if (open)
        runUpdate = false;
}

void MallPayItem::OnFreeClick() {
    if (!_offer)
        return;
    ShopModule& shop = *Client::Ins->Shop;
    const bool coin = payType == PayEnum::Coin;
    // Asked again at the click, since the label may be older than the shop's state.
    if (!(coin ? shop.CanFreeCoin() : shop.CanBamboo())) {
        CommonTip::Show(LocalizedUtil::t(LString::UI_MALLPAYITEM_ONFREECLICK));
        return;
    }
    // A copy of the pointer, because _offer changes when the cell is refilled. The offer itself
    // has to live until the answer to Buy has come.
    const ShopItemData* offer = _offer;
    // The claim belongs to the shop, so that it is counted even if the cell shows another row meanwhile.
    const auto claim = [offer, coin, withVideo = Client::Ins->Config->SupportIAA || !coin] {
        offer->Buy({Client::Ins->Shop, [offer, coin, withVideo](bool done) {
                        // A failed claim changes no timer, so the player can try again.
                        if (!done)
                            return;
                        ShopModule& shop = *Client::Ins->Shop;
                        if (coin) {
                            CommonTip::Show(
                                LocalizedUtil::t(LString::UI_MALLPAYITEM_ONFREECLICK_1, offer->ItemAmount));
                            shop.SetFreeCoinTime();
                        } else {
                            CommonTip::Show(LocalizedUtil::t(LString::LuckyTurn_GetBamboo));
                            shop.SetFreeBambooTime();
                        }
                        // Coins claimed without a video are also counted by the shop, with the
                        // time of the last claim, and the pay page is refreshed to match.
                        if (coin && !withVideo) {
                            shop.FreeAdClickTime = Toolkit::Time::UnixSeconds();
                            ++shop.FreeAdClickTimes;
                        }
                        // Saved after the timer and the counters have changed, so that one save
                        // holds them all.
                        shop.Save();
                        if (PayPage::instance && coin && !withVideo)
                            PayPage::instance->Refresh();
                    }});
    };
    runUpdate = true;
    if (Client::Ins->Config->SupportIAA || !coin)
        Services::Ad->ShowVideo(true, {Client::Ins->Shop, claim});
    else
        claim();
}

void MallPayItem::OnBuyClick() {
    if (payType == PayEnum::Bamboo && _bambooInfo) {
        // The shared pointer keeps the pack alive through the confirmation and the payment, even
        // if the cell shows another row by then.
        const IAPProductPtr pack = _bambooInfo;
        const auto buy = [pack] {
            Client::Ins->IAP->Purchase(pack, {Client::Ins->IAP, [pack] {
                                                  if (PayPage::instance)
                                                      PayPage::instance->RefreshBamboo();
                                                  GetItemDialog::Show(
                                                      LocalizedUtil::t(LString::UI_CommonTip_Get),
                                                      {ItemInfo(int(ItemType::Bamboo), pack->Bamboo())});
                                              }});
        };
        // With IsWelkor set the player confirms price and amount first; otherwise the purchase
        // starts at once.
        if (Client::Ins->Config->IsWelkor)
            CommonDialog::Confirm(
                LocalizedUtil::t(LString::UI_MALLPAYITEM_SHOW_BUY_COMMON, pack->LocalPrice(), pack->Bamboo()),
                {Client::Ins->IAP, buy});
        else
            buy();
        return;
    }
    // Offers of the catalogue come here, those for bamboo included, because FillRow leaves
    // _bambooInfo empty.
    if (!_offer)
        return;
    const ShopItemData* offer = _offer;
    offer->Buy({Client::Ins->Shop, [offer](bool done) {
                    // An offer without an item is still bought, but there is nothing to show in
                    // the dialog.
                    if (done && offer->Item)
                        GetItemDialog::Show(LocalizedUtil::t(LString::UI_CommonTip_Get),
                                            {ItemInfo(offer->Item, offer->ItemAmount)});
                }});
}

} // namespace UI
