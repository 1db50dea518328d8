/*
 * Sends the typed text to the server as "User.Feedback"; a successful reply shows a tip, counts
 * the event and closes the dialog.
 */
#include "client/menu/settings/ReportDialog.h"

#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "platform/analytics/StatEvent.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<ReportDialog> qmlType("ReportDialog");

void ReportDialog::Show() {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/ReportDialog"});
}

void ReportDialog::OnUIShow() {
    // A message from an earlier showing does not come back.
    editBox->SetText({});
    ModMenu::Ins->ShowBanner();
}

void ReportDialog::OnConfirmClick() {
    if (editBox->Text().isEmpty()) {
        CommonTip::Show(LocalizedUtil::t(LString::REPORT_DIALOG_ON_CONFIRM_CLICK));
        return;
    }
    const auto onSent = [this](const RPCResp& resp) {
        // After a failed reply the dialog stays open, with no tip from here and no event counted,
        // so the player can confirm again.
        if (!resp.Success())
            return;
        CommonTip::Show(LocalizedUtil::t(LString::REPORT_DIALOG_ON_CONFIRM_CLICK_1));
        StatEvent::用户反馈.Trigger();
        Close();
    };
    Client::Ins->Network->Req("User.Feedback", {{"content", editBox->Text()}}, {this, onSent});
}

} // namespace UI
