/*
 * Edits either the description or the password of one desk, in a single dialog whose mode is fixed
 * when it opens. Each button sends its text through the desk object, and both answers come back to
 * Saved, which redraws the owner's desk list and closes.
 */
#include "stall/screens/SetupDaskDialog.h"

#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "stall/screens/StallDeskOwnerManageBoard.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<SetupDaskDialog> qmlType("SetupDaskDialog");

void SetupDaskDialog::show(std::shared_ptr<StallDeskInfo> Info, bool isPasswd) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/SetupDaskDialog"},
                          Lumo::Args<SetupDaskDialog>(std::move(Info), isPasswd));
}

void SetupDaskDialog::OnUIShowArgs(std::shared_ptr<StallDeskInfo> desk, bool passwd) {
    Info = std::move(desk);
    isPasswd = passwd;
    // Exactly one of the two input groups is visible, so the player sees only the button and field
    // of the chosen mode.
    descObj->setVisible(!passwd);
    passwdObj->setVisible(passwd);
    titleText->SetText(
        LocalizedUtil::t(passwd ? LString::STALL_CHANGE_PASSWORD : LString::STALL_CHANGE_DESC));
}

void SetupDaskDialog::Saved(bool saved) {
    // A refused change leaves the dialog open with the typed text still there to correct.
    if (!saved)
        return;
    if (StallDeskOwnerManageBoard::ins)
        StallDeskOwnerManageBoard::ins->SetData();
    Close();
}

void SetupDaskDialog::OnChangeDescClick() {
    if (Info)
        Info->ChangeDesc(inputDesc->Text(), {this, [this](bool saved) { Saved(saved); }});
}

void SetupDaskDialog::OnChangePasswdClick() {
    if (Info)
        Info->ChangePasswd(inputPasswd->Text(), {this, [this](bool saved) { Saved(saved); }});
}

} // namespace UI
