/*
 * Shows the VIP state on the activities page and opens the VIP dialog on a click.
 */
#include "shop/screens/VipPage.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/VipModule.h"
#include "shop/screens/VipDialog.h"
#include "toolkit/QmlType.h"

namespace GameClient {

static const Toolkit::QmlType<VipPage> qmlType("VipPageBase");

void VipPage::RefreshUI() {
    BaseActivityPage::RefreshUI();
    const VipModule& vip = *Client::Ins->VIP;
    // The remaining time is shown only to a VIP where purchases are off; otherwise the text just
    // says whether VIP is on.
    if (Client::Ins->Config->SupportIAP || !vip.IsVip())
        labVip->SetText(
            LocalizedUtil::t(vip.IsVip() ? LString::UI_VIPPAGE_ONENABLE : LString::UI_VIPPAGE_ONENABLE_1));
    else
        labVip->SetText(LocalizedUtil::t(LString::UI_USERINFODIALOH_VIP_1, vip.RemainDayTime()));
}

void VipPage::OnVipClick() {
    // An earned VIP gets a tip instead of the dialog, while with purchases on the dialog opens
    // even for a VIP.
    if (Client::Ins->VIP->IsVip() && !Client::Ins->Config->SupportIAP) {
        UI::CommonTip::Show(LocalizedUtil::t(LString::UI_VIPDIALOG_ONBUYCLICK_10));
        return;
    }
    UI::VipDialog::Show();
}

} // namespace GameClient
