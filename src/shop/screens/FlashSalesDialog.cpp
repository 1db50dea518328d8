/*
 * Shows a limited offer of skins that can be bought together or earned by watching enough videos.
 * `SetData` draws the dialog from the `FlashSales` module and the purchasable product, and runs
 * again after each video to update the count. Both ways of taking the offer set `_taken` before
 * they close the dialog, because `OnUIClose` otherwise tells the module that the offer was closed
 * untaken. The skins are copied ahead of each request, so the reward screen can list them whatever
 * happens to the offer meanwhile.
 */
#include "shop/screens/FlashSalesDialog.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/AdService.h"
#include "shop/model/FlashSalesModule.h"
#include "shop/model/IAPModule.h"
#include "shop/model/ShopModule.h"
#include "shop/screens/GetItemDialog.h"
#include "shop/screens/ShopSkinItem.h"
#include "social/model/SpriteData.h"

namespace UI {

using namespace GameClient;
using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;

static const Toolkit::QmlType<FlashSalesItem> itemType("FlashSalesItemBase");
static const Toolkit::QmlType<FlashSalesDialog> dialogType("FlashSalesDialog");

namespace {

bool Chinese() {
    const LanguageEnum language = Localization::Language();
    return language == LanguageEnum::zh || language == LanguageEnum::zht;
}

} // namespace

void FlashSalesItem::InitData(const ItemInfo& info) {
    Toolkit::SetActive(objTitle, Chinese());
    Toolkit::SetActive(labBlackGround, Chinese());
    if (info.Data)
        SetSkinIcon(*info.Data);
}

void FlashSalesItem::SetSkinIcon(const ItemData& data) {
    const SkinType type = SlotOf(data.ItemType);
    const bool background = type == SkinType::Background;
    // A background has a general title and carries its name on the second label. Other skins have
    // their name as the title, and the second label is emptied so that no earlier name remains.
    labTitle->SetText(background ? LocalizedUtil::t(LString::UI_FLASHSALESITEM_SETSKINICON) : data.Name);
    labBlackGround->SetText(background ? data.Name : QString());
    Toolkit::SetActive(sprBlackGround->parentItem(), background);
    Toolkit::SetActive(rawChessBroad, type == SkinType::Chessboard);
    Toolkit::SetActive(sprPiece->parentItem(), type == SkinType::Piece);
    // The same picture that was made visible above, so the choice here has to match those three
    // conditions.
    Toolkit::Image* picture = background                ? sprBlackGround
                              : type == SkinType::Piece ? sprPiece
                                                        : rawChessBroad;
    ShopSkinItem::SetSkinIcon(picture, rawChessBroad, type, data.ID);
    // A skin without a price in the mall shows none.
    const ShopItemData* row = Client::Ins->Shop->GetShopItemDataByTypeAndItemID(type, data.ID);
    Toolkit::SetActive({labAmount, sprCost}, row != nullptr);
    if (!row)
        return;
    labAmount->SetText(QString::number(row->CurrencyAmount));
    // The currency or its picture can be missing; the empty sprite then clears an icon left from
    // another skin.
    sprCost->SetSprite(row->Currency && row->Currency->SpriteData ? row->Currency->SpriteData->Load()
                                                                  : Toolkit::Sprite());
}

void FlashSalesDialog::Show() {
    const auto& info = Client::Ins->FlashSales->Info;
    if (!info || info->Skins.empty())
        return;
    // Opens even if the refresh brings no product: `SetData` then hides the buy button, and the
    // video way may still be there.
    Client::Ins->IAP->UpdateProducts({Client::Ins->IAP, [] { ModMenu::Ins->Overlay(UINames); }});
}

void FlashSalesDialog::OnUIShow() {
    UIBehaviour::OnUIShow();
    _taken = false;
    SetData();
}

void FlashSalesDialog::SetData() {
    const FlashSalesModule& sales = *Client::Ins->FlashSales;
    const ClientConfig& config = *Client::Ins->Config;
    // Kept for `OnBuyClick`, so the product bought is the one whose price is shown.
    FlashSalesIAP = Client::Ins->IAP->flashSalesIAP;
    // Without an offer the list is empty, which hides every cell.
    const std::vector<ItemInfo> skins = sales.Info ? sales.Info->Skins : std::vector<ItemInfo>();
    // As many cells show as the offer has skins.
    for (int i = 0; i < Items.size(); ++i) {
        const bool used = i < int(skins.size());
        Toolkit::SetActive(Items[i], used);
        if (used)
            Items[i]->InitData(skins[i]);
    }
    const FlashSalesData* row = sales.Info ? sales.Info->Data : nullptr;
    labWatchAd->SetText(
        row ? LocalizedUtil::t(LString::UI_FLASHSALESDIALOG_SETDATA, sales.WatchAdTime, row->FreeAdTimes)
            : QString());
    if (FlashSalesIAP)
        labPrice->SetText(
            LocalizedUtil::t(LString::UI_FLASHSALESDIALOG_SETDATA_1, FlashSalesIAP->LocalPrice()));
    // The video button also needs the table's row, since that holds the number of videos to watch.
    Toolkit::SetActive(goAd, !config.TVMode && config.SupportIAA && row);
    Toolkit::SetActive(goBuy, config.SupportIAP && FlashSalesIAP);
}

void FlashSalesDialog::OnUIClose() {
    // Leaving without taking the offer ends it in the module. After a claim or purchase this is
    // skipped.
    if (!_taken)
        Client::Ins->FlashSales->Close();
    FlashSalesModule::canShow = false;
}

void FlashSalesDialog::OnAdClick() {
    Services::Ad->ShowVideo(
        true, {this, [this] {
                   FlashSalesModule& sales = *Client::Ins->FlashSales;
                   // Checked again here, because the offer may have gone while the video played.
                   if (!sales.Info || !sales.Info->Data)
                       return;
                   ++sales.WatchAdTime;
                   SetData();
                   // With `FreeAdTimes` at 3, the first two videos only move the count on and the
                   // third goes on to the claim. Nothing here lowers the count when a claim fails,
                   // so a fourth video would ask again.
                   if (sales.WatchAdTime < sales.Info->Data->FreeAdTimes)
                       return;
                   const std::vector<ItemInfo> skins = sales.Info->Skins;
                   sales.Info->GetAdReward(
                       {this, [this, skins](bool done) {
                            if (!done)
                                return;
                            // Must precede `Close`, as `OnUIClose` reads it.
                            _taken = true;
                            CommonTip::Show(LocalizedUtil::t(LString::UI_FLASHSALESDIALOG_ONADCLICK));
                            Close();
                            GetItemDialog::Show(LocalizedUtil::t(LString::UI_CommonTip_Get), skins);
                        }});
               }});
}

void FlashSalesDialog::OnBuyClick() {
    if (!FlashSalesIAP)
        return;
    const auto buy = [this] {
        // Taken when the purchase starts: the callback empties the offer's own list before the
        // rewards are shown.
        const std::vector<ItemInfo> skins = Client::Ins->FlashSales->Info->Skins;
        Client::Ins->IAP->Purchase(FlashSalesIAP,
                                   {this, [this, skins] {
                                        _taken = true;
                                        // An empty list makes `Show` return early, so the bought
                                        // offer cannot be opened again.
                                        Client::Ins->FlashSales->Info->Skins.clear();
                                        Close();
                                        GetItemDialog::Show(
                                            LocalizedUtil::t(LString::UI_FLASHSALESDIALOG_ONBUYCLICK), skins);
                                    }});
    };
    // The confirmation only puts a question before the same `buy`; declining leaves the offer as
    // it was.
    if (Client::Ins->Config->IsWelkor)
        CommonDialog::Confirm(
            LocalizedUtil::t(LString::UI_FLASHSALESDIALOG_ONBUYCLICK_1, FlashSalesIAP->LocalPrice()),
            {this, buy});
    else
        buy();
}

} // namespace UI
