/*
 * Runs the VIP dialog in two modes, chosen by SupportIAP. With purchases on, Show first waits for
 * the product list, and OnBuyClick buys the VIP product; with them off, OnBuyClick plays videos
 * until CanGetVip allows the claim. OnUIShow loads the rewards for the current mode, which the
 * claim and the skin view then display.
 */
#include "shop/screens/VipDialog.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/AdService.h"
#include "shop/model/AdsModule.h"
#include "shop/model/IAPModule.h"
#include "shop/model/VipModule.h"
#include "shop/screens/GetItemDialog.h"

#include <QPointer>

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<VipDialog> qmlType("VipDialog");

void VipDialog::Show() {
    if (!Client::Ins->Config->SupportIAP) {
        ModMenu::Ins->Overlay(UINames);
        return;
    }
    // The dialog needs the product for its price and rewards, so when the list brings no VIP
    // product nothing opens.
    Client::Ins->IAP->UpdateProducts({Client::Ins->IAP, [] {
                                          if (Client::Ins->IAP->vipIAP)
                                              ModMenu::Ins->Overlay(UINames);
                                      }});
}

void VipDialog::OnUIShow() {
    UIBehaviour::OnUIShow();
    const Client& client = *Client::Ins;
    const bool paid = client.Config->SupportIAP;
    Toolkit::SetActive(goAd, !paid);
    Toolkit::SetActive(goNormal, paid);
    // Cleared first, so that a showing that finds no product or no VIP info does not keep the
    // rewards of an earlier one.
    rewards.clear();
    if (paid) {
        vipIAP = client.IAP->vipIAP;
        if (vipIAP) {
            rewards = vipIAP->Rewards();
            labPrice->SetText(vipIAP->LocalPrice());
        }
    } else if (client.VIP->Info && client.VIP->Info->Data) {
        rewards = client.VIP->Info->Data->Rewards;
    }
    ShowDesc();
    labTitle->SetText(LocalizedUtil::t(client.Config->SupportIAA ? LString::UI_VIPDIALOG_TITLE
                                                                 : LString::UI_VIPDIALOG_TITLE_1));
    Toolkit::SetActive(goVip, client.Config->SupportIAA);
    // Paired with HideBanner in OnUIClose.
    client.Ads->ShowBanner("");
}

void VipDialog::OnUIClose() {
    Client::Ins->Ads->HideBanner();
}

void VipDialog::ShowDesc() {
    const VipModule& vip = *Client::Ins->VIP;
    // The progress text is only for a player without VIP where purchases are off; the other cases
    // just tell whether VIP is on.
    if (vip.IsVip() || Client::Ins->Config->SupportIAP)
        labVipDesc->SetText(
            LocalizedUtil::t(vip.IsVip() ? LString::UI_VIPPAGE_ONENABLE : LString::UI_VIPPAGE_ONENABLE_1));
    else
        labVipDesc->SetText(LocalizedUtil::t(LString::UI_VIPDIALOG_10, vip.RemainTimes(), VipModule::Steps));
}

void VipDialog::OnBuyClick() {
    Client& client = *Client::Ins;
    if (client.Config->SupportIAP) {
        if (!vipIAP)
            return;
        // Closes the dialog only from the callback of the purchase, so it stays open until then.
        const auto buy = [this] { Client::Ins->IAP->Purchase(vipIAP, {this, [this] { Close(); }}); };
        if (client.Config->IsWelkor)
            CommonDialog::Confirm(LocalizedUtil::t(LString::UI_VIPDIALOG_ONBUYCLICK, vipIAP->LocalPrice()),
                                  {this, buy});
        else
            buy();
        return;
    }
    VipModule& vip = *client.VIP;
    if (vip.CanGetVip()) {
        if (!vip.Info || !vip.Info->Data)
            return;
        // A refused claim leaves the dialog open for another try. After a granted one it closes
        // once the reward dialog calls back.
        vip.Info->GetReward({this, [this](bool done) {
                                 if (done)
                                     GetItemDialog::Show(LocalizedUtil::t(LString::UI_CommonTip_Get), rewards,
                                                         {this, [this] { Close(); }});
                             }});
        return;
    }
    // The video counts even if the dialog has gone meanwhile.
    Services::Ad->ShowVideo(true, {Client::Ins->VIP, [self = QPointer(this)] {
                                       // Counted and saved before the dialog is looked at, since
                                       // `self` turns null when the dialog is destroyed and only
                                       // the text depends on it.
                                       ++Client::Ins->VIP->VipWatchAdTimes;
                                       Client::Ins->VIP->Save();
                                       if (self && self->OwnGroup())
                                           self->ShowDesc();
                                   }});
}

void VipDialog::OnSkinViewClick() {
    GetItemDialog::Show(LocalizedUtil::t(LString::UI_VIPDIALOG_ONSKINVIEWCLICK), rewards);
}

} // namespace UI
