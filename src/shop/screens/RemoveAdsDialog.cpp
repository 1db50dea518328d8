/*
 * Offers time without adverts through a menu entry and a dialog that can buy or restore it. Show()
 * refreshes the products before the overlay opens, and OnUIShow then keeps its own pointer to the
 * product. Purchase and restore both end in ShowRemain, which reads the seconds from Player, so
 * RemoveAdv has to be up to date when their callbacks run.
 */
#include "shop/screens/RemoveAdsDialog.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/menu/MenuEntry.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/AdsModule.h"
#include "shop/model/IAPModule.h"
#include "social/model/PlayerModule.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<RemoveAdsDialog> qmlType("RemoveAdsDialog");
static const MenuEntry menuEntry({.Name = "removeAdsButton",
                                  .Place = MenuPlace::Offers,
                                  .Order = 50,
                                  .Key = "MAIN_BOARD_REMOVE_ADS",
                                  .Icon = "noads",
                                  .Open = [] { RemoveAdsDialog::Show(); },
                                  .Shown =
                                      [] {
                                          // The entry needs purchases, adverts and the product
                                          // itself; if one is lacking it is not shown.
                                          return Client::Ins->Config->SupportIAP &&
                                                 Client::Ins->Config->SupportIAA &&
                                                 Client::Ins->IAP->removeAdsIAP;
                                      }});

void RemoveAdsDialog::Show() {
    // The dialog opens even when no product came back; OnUIShow then hides the buy button and the
    // days left still show.
    Client::Ins->IAP->UpdateProducts({Client::Ins->IAP, [] { ModMenu::Ins->Overlay(UINames); }});
}

QString RemoveAdsDialog::TransSenToDay(qint64 seconds) {
    // 129600 seconds / 86400 = "1.5" days. The cast to double keeps the fraction, which
    // whole-number division would cut to 1.
    return LocalizedUtil::t(LString::RemoveAds_Surplus_DayNum,
                            QString::number(double(seconds) / 86400, 'f', 1));
}

void RemoveAdsDialog::OnUIShow() {
    UIBehaviour::OnUIShow();
    removeIapProduct = Client::Ins->IAP->removeAdsIAP;
    // Without the product there is nothing to buy here.
    Toolkit::SetActive(btnRemoveAds, removeIapProduct != nullptr);
    if (removeIapProduct)
        priceLabel->SetText(removeIapProduct->LocalPrice());
    ShowRemain();
    Client::Ins->Ads->ShowBanner("");
}

void RemoveAdsDialog::ShowRemain() {
    remainLabel->SetText(TransSenToDay(Client::Ins->Player->RemoveAdv));
}

void RemoveAdsDialog::OnConfirmClick() {
    if (removeIapProduct)
        Client::Ins->IAP->Purchase(removeIapProduct, {this, [this] {
                                                          ShowRemain();
                                                          // The banner of this dialog is the last one seen.
                                                          Client::Ins->Ads->HideBanner();
                                                      }});
}

void RemoveAdsDialog::OnRestoreClick() {
    if (!removeIapProduct) {
        CommonTip::Show(LocalizedUtil::T(LString::Restore_Disabled));
        return;
    }
    // While time is still left, the player is told so and no results are asked for.
    if (Client::Ins->Player->RemoveAdv > 0) {
        CommonTip::Show(LocalizedUtil::T(LString::RemoveAds_Enabled));
        return;
    }
    Client::Ins->IAP->UpdateResults({this,
                                     [this](bool) {
                                         ShowRemain();
                                         // The callback's bool is ignored: whether the restore
                                         // worked is judged by the time Player holds afterwards.
                                         CommonTip::Show(LocalizedUtil::T(Client::Ins->Player->RemoveAdv > 0
                                                                              ? LString::Restore_Successed
                                                                              : LString::Restore_Failed));
                                     }},
                                    false);
}

} // namespace UI
