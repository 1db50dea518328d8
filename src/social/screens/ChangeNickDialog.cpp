/*
 * Takes a new name from the player and uses up a name card for it. An empty, unchanged or overlong
 * name gets a tip and goes no further; otherwise the card is used, and its result decides whether
 * the dialog closes.
 */
#include "social/screens/ChangeNickDialog.h"

#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "platform/analytics/StatEvent.h"
#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<ChangeNickDialog> qmlType("ChangeNickDialog");

void ChangeNickDialog::Show(const QString& originNick) {
    Group = ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/ChangeNickDialog"},
                                  Lumo::Args<ChangeNickDialog>(originNick));
}

void ChangeNickDialog::OnUIShowArgs(const QString& originNick) {
    editBox->SetText(originNick);
    ModMenu::Ins->ShowBanner();
}

void ChangeNickDialog::OnConfirmClick() {
    // Trimmed before the checks, so that " Ann " counts as unchanged for a player called "Ann",
    // and spaces alone count as empty.
    const QString name = editBox->Text().trimmed();
    if (name.isEmpty()) {
        CommonTip::Show(LocalizedUtil::t(LString::CHANGE_NICK_DIALOG_ON_CONFIRM_CLICK));
        return;
    }
    if (name == Client::Ins->Player->Me.Name) {
        CommonTip::Show(LocalizedUtil::t(LString::UI_CHANGENICKDIALOG_ONCONFIRMCLICK));
        return;
    }
    // The size counts UTF-16 units, so an emoji outside the basic plane takes two; a name exactly
    // at the limit passes.
    if (name.size() > Defines::NameLengthLimit) {
        CommonTip::Show(
            LocalizedUtil::t(LString::CHANGE_NICK_DIALOG_ON_CONFIRM_CLICK_1, Defines::NameLengthLimit));
        return;
    }
    const ItemInfo* card = Client::Ins->Bag->AcquireItemInfo(ItemType::ChangeNameCard);
    if (!card)
        return;
    // The card's use takes the new name and the cards left from the server's answer.
    card->Use(1, {name},
              {this, [this](bool renamed) {
                   // The dialog stays open with the text entered, so the player can try again.
                   if (!renamed)
                       return;
                   CommonTip::Show(LocalizedUtil::t(LString::CHANGE_NICK_DIALOG_ON_CONFIRM_CLICK_2));
                   StatEvent::改昵称.Trigger();
                   Close();
               }});
}

} // namespace UI
