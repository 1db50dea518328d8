/*
 * Refreshes the product list and overlays the gift dialog only if a new-year box is then on offer.
 * OnUIShow keeps its own pointer to that box for the labels, and OnGetClick buys through it. When
 * the purchase calls back, the shared pointer is cleared, the dialog closes and the rewards are
 * shown.
 */
#include "shop/screens/NewYearGiftDialog.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "shop/model/AdsModule.h"
#include "shop/model/IAPModule.h"
#include "shop/screens/GetItemDialog.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<NewYearGiftDialog> qmlType("NewYearGiftDialog");

void NewYearGiftDialog::Show() {
    Client::Ins->IAP->UpdateProducts({Client::Ins->IAP, [] {
                                          if (Client::Ins->IAP->newYearBoxIAP)
                                              ModMenu::Ins->Overlay(UINames);
                                      }});
}

void NewYearGiftDialog::OnUIShow() {
    UIBehaviour::OnUIShow();
    newYearBoxIAP = Client::Ins->IAP->newYearBoxIAP;
    // What the box gives comes from the product itself, so that what is shown is what is delivered.
    int coins = 0;
    // Rewards of 100 and 50 coins give "+150"; without a box the label reads "+0" and the price is
    // empty.
    if (newYearBoxIAP)
        for (const ItemInfo& reward : newYearBoxIAP->Rewards())
            if (reward.Data && reward.Data->ItemType == ItemType::Coin)
                coins += reward.Amount;
    coinLabel->SetText("+" + QString::number(coins));
    prizeLabel->SetText(newYearBoxIAP ? newYearBoxIAP->LocalPrice() : QString());
    Client::Ins->Ads->ShowBanner("");
}

void NewYearGiftDialog::OnGetClick() {
    if (!newYearBoxIAP)
        return;
    // The callbacks share ownership of the box, so its rewards can still be read once the module's
    // pointer is cleared and the dialog is closed.
    const IAPProductPtr box = newYearBoxIAP;
    const auto buy = [this, box] {
        Client::Ins->IAP->Purchase(box, {this, [this, box] {
                                             // With this cleared, Show() opens nothing unless
                                             // UpdateProducts sets a box again.
                                             Client::Ins->IAP->newYearBoxIAP = nullptr;
                                             Close();
                                             GetItemDialog::Show(LocalizedUtil::t(LString::UI_CommonTip_Get),
                                                                 box->Rewards());
                                         }});
    };
    if (Client::Ins->Config->TypeName == "tvwelkor")
        CommonDialog::Confirm(LocalizedUtil::t(LString::UI_NewYear_Pay_Tip, box->LocalPrice()), {this, buy});
    else
        buy();
}

} // namespace UI
