/*
 * Offers the one-time pack in one of two ways, chosen by `SupportIAP`: a purchase, or a video
 * followed by a claim from the server. `Show` opens the dialog, `OnUIShow` fills it for the way in
 * force, and `OnBuyClick` starts that way. Both end in `Taken`, which closes the dialog, withdraws
 * the offer and shows the rewards. The same switch is read at each stage, so it has to stay the
 * same while the dialog is open.
 */
#include "shop/screens/FirstPayDialog.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/menu/MenuEntry.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "shop/model/AdService.h"
#include "shop/model/AdsModule.h"
#include "shop/model/FirstPayModule.h"
#include "shop/model/IAPModule.h"
#include "shop/screens/GetItemDialog.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<FirstPayDialog> qmlType("FirstPayDialog");
// Registered during static initialisation, before there is a client to ask. The two functions read
// `Client::Ins` only when the menu calls them.
static const MenuEntry menuEntry({.Name = "firstPayButton",
                                  .Place = MenuPlace::Offers,
                                  .Order = 40,
                                  .Key = "MAIN_BOARD_FIRST_PAY",
                                  .Icon = "gift",
                                  .Open = [] { FirstPayDialog::Show(); },
                                  .Shown = [] { return FirstPayDialog::CanShow(); }});

// With purchases on, the product alone decides; the video settings and the state of `FirstPay` do
// not matter then.
bool FirstPayDialog::CanShow() {
    const Client& client = *Client::Ins;
    // Without purchases it is had for a video, so only where videos play.
    if (client.Config->SupportIAP)
        return client.IAP->firstPayIAP != nullptr;
    return client.Config->SupportIAA && !client.Config->TVMode && client.FirstPay->CanShow();
}

void FirstPayDialog::Show() {
    if (!Client::Ins->Config->SupportIAP) {
        ModMenu::Ins->Overlay(UINames);
        return;
    }
    // The products are refreshed first, so that the dialog has a current price. The pack is
    // checked in the callback, because only then is it known whether it is on offer; if not,
    // nothing opens.
    Client::Ins->IAP->UpdateProducts({Client::Ins->IAP, [] {
                                          if (Client::Ins->IAP->firstPayIAP)
                                              ModMenu::Ins->Overlay(UINames);
                                      }});
}

void FirstPayDialog::OnUIShow() {
    UIBehaviour::OnUIShow();
    const Client& client = *Client::Ins;
    const bool paid = client.Config->SupportIAP;
    Toolkit::SetActive(objTitle, paid && !client.Config->IsWelkor);
    Toolkit::SetActive(objAd, !paid);
    Toolkit::SetActive(objNormal, paid);
    // Emptied first, so that a pack without data shows no icons rather than those of an earlier
    // opening.
    Rewards.clear();
    if (paid) {
        labTitle->SetText(LocalizedUtil::t(LString::UI_FirstPayDialog_OnUIShow_2));
        // The dialog keeps its own handle, so the press buys the product whose price is on show.
        firstPay = client.IAP->firstPayIAP;
        if (firstPay) {
            Rewards = firstPay->Rewards();
            labPrice->SetText(firstPay->LocalPrice());
        }
    } else {
        labTitle->SetText(LocalizedUtil::t(LString::UI_FirstPayDialog_OnUIShow_4));
        if (client.FirstPay->Info.Data)
            Rewards = client.FirstPay->Info.Data->Rewards;
    }
    SetData();
    client.Ads->ShowBanner("");
}

void FirstPayDialog::OnUIClose() {
    Client::Ins->Ads->HideBanner();
}

// As many icons show as the pack has rewards.
void FirstPayDialog::SetData() {
    for (int i = 0; i < icons.size(); ++i) {
        // With 5 icons and 3 rewards, icons 0 to 2 are filled and 3 and 4 are hidden. Rewards
        // beyond the last icon are not drawn, though `Taken` still passes them on.
        const bool used = i < int(Rewards.size());
        if (used)
            icons[i]->SetItemIconData(&Rewards[i]);
        Toolkit::SetActive(icons[i], used);
    }
}

void FirstPayDialog::OnBuyClick() {
    Client& client = *Client::Ins;
    if (client.Config->SupportIAP) {
        if (!firstPay)
            return;
        // Shared by the direct and the confirmed purchase. `Taken` runs from the callback of
        // `Purchase`, not at the press.
        const auto buy = [this] {
            Client::Ins->IAP->Purchase(firstPay, {this, [this] { Taken("UI_FIRSTPAYDIALOG_ONBUYCLICK"); }});
        };
        // Where `IsWelkor` is set, the player confirms the price first.
        if (client.Config->IsWelkor)
            CommonDialog::Confirm(
                LocalizedUtil::t(LString::UI_FIRSTPAYDIALOG_SHOW_BUY_COMMON, firstPay->LocalPrice()),
                {this, buy});
        else
            buy();
        return;
    }
    Services::Ad->ShowVideo(true,
                            {this, [this] {
                                 // The claim is sent only from the video's callback. If it fails,
                                 // the dialog stays open and the pack remains on offer.
                                 Client::Ins->FirstPay->Info.GetReward({this, [this](bool done) {
                                                                            if (done)
                                                                                Taken("UI_CommonTip_Get");
                                                                        }});
                             }});
}

void FirstPayDialog::Taken(const QString& titleKey) {
    // Copied before `Close`, so that the reward screen does not depend on the dialog's own list.
    const std::vector<ItemInfo> rewards = Rewards;
    Close();
    // Taken once for all: the main menu, which asks again when it comes back, no longer offers it.
    Client::Ins->IAP->firstPayIAP = nullptr;
    GetItemDialog::Show(LocalizedUtil::t(titleKey), rewards);
}

} // namespace UI
