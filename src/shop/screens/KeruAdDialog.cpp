/*
 * Shows the current advert with its QR code and passes on the outcome of claiming its reward. Show
 * opens the dialog only if the ads module has an advert; OnUIShowArgs then fetches it again and
 * keeps it for GetReward. Closing the dialog by either path ends the advert in the ads module.
 */
#include "shop/screens/KeruAdDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/AdsModule.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/QmlType.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<KeruAdDialog> qmlType("KeruAdDialog");

namespace {

/// Seconds before the way back shows.
constexpr double BackAfter = 3;

} // namespace

void KeruAdDialog::Show(Toolkit::Callback<bool> onReward) {
    if (Client::Ins->Ads->KeruAdInfo())
        ModMenu::Ins->Overlay(UINames, Lumo::Args<KeruAdDialog>(std::move(onReward)));
}

void KeruAdDialog::OnUIShowArgs(const Toolkit::Callback<bool>& reward) {
    onReward = reward;
    info = Client::Ins->Ads->KeruAdInfo();
    Toolkit::SetActive(goInstall, info && info->ADType == GameClient::KeruAdType::Install);
    Toolkit::SetActive(goView, info && info->ADType == GameClient::KeruAdType::View);
    // The pictures are set from the callback, since the textures are there only once loading has
    // finished.
    if (info)
        info->LoadADTextureAysnc({this, [this] {
                                      img->SetSprite(info->ADTexture);
                                      QRCode->SetSprite(info->QRCodeTexture);
                                  }});
    ShowBackBtn();
}

void KeruAdDialog::ShowBackBtn() {
    // Hidden anew on each showing, so the player waits three seconds every time.
    Toolkit::SetActive(btnBack, false);
    Toolkit::Delay(BackAfter, {this, [this] { Toolkit::SetActive(btnBack, true); }});
}

void KeruAdDialog::GetReward() {
    if (!info)
        return;
    if (info->IsRewarded) {
        CommonTip::Show(LocalizedUtil::t(LString::KERU_AD_REWARDED));
        return;
    }
    info->GetReward({this, [this](bool given) {
                         // Copied before Close, so the report does not depend on the dialog's
                         // state afterwards. A refusal leaves the dialog open and reports false.
                         const Toolkit::Callback<bool> reward = onReward;
                         if (given)
                             Close();
                         if (reward)
                             reward(given);
                     }});
}

void KeruAdDialog::OnCloseClick() {
    Close();
}

void KeruAdDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    Client::Ins->Ads->CloseKeruAd();
}

} // namespace UI
