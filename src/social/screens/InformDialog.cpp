/*
 * Collects a report about one player and sends it. Show passes the player's ID to OnUIShowArgs,
 * which empties the form; OnConfirmClick checks the reason, then the text, and closes the dialog
 * only after the server accepts.
 */
#include "social/screens/InformDialog.h"

#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "platform/analytics/StatEvent.h"
#include "toolkit/widgets/Toggle.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<InformDialog> qmlType("InformDialog");

namespace {

// The same words serve as the field's hint and as the tip for a text that is too short, so the two
// cannot differ.
QString LengthHint() {
    return LocalizedUtil::t(LString::InformDialog_InputField_Limit, Defines::InformInputCount);
}

} // namespace

void InformDialog::Show(int playerID) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/InformDialog"}, Lumo::Args<InformDialog>(playerID));
}

void InformDialog::OnUIShowArgs(int id) {
    playerID = id;
    // Without this reset, a reason left from an earlier report could be sent for another player.
    toggleGroup->SetAllOff();
    informInputField->SetText({});
    hint->SetText(LengthHint());
    ModMenu::Ins->ShowBanner();
}

void InformDialog::OnConfirmClick() {
    const Toolkit::Toggle* chosen = toggleGroup->ActiveToggle();
    // The reason is checked first, so a player who has filled in nothing sees only this tip.
    if (!chosen) {
        CommonTip::Show(LocalizedUtil::t(LString::INFORM_DIALOG_ON_CONFIRM_CLICK));
        return;
    }
    // Outer blanks neither count towards the minimum nor get sent: "  abcd  " has a length of 4.
    // The count is a lower bound, and a text of exactly that length passes.
    const QString content = informInputField->Text().trimmed();
    if (content.size() < Defines::InformInputCount) {
        CommonTip::Show(LengthHint());
        return;
    }
    // The reason travels as a number read from the chosen toggle's argument; text that is no
    // number would become 0.
    const JObject report{
        {"uid", playerID}, {"reason", chosen->property("argument").toString().toInt()}, {"content", content}};
    Client::Ins->Network->Req("User.Black", report, {this, [this](const RPCResp& resp) {
                                                         // A failed request leaves the dialog open with the
                                                         // reason and text in place for another try.
                                                         if (!resp.Success())
                                                             return;
                                                         CommonTip::Show(LocalizedUtil::t(
                                                             LString::INFORM_DIALOG_ON_CONFIRM_CLICK_1));
                                                         StatEvent::举报用户.Trigger();
                                                         Close();
                                                     }});
}

} // namespace UI
