/*
 * Lists the desks held by the stall module and gives the owner the ways to change them. The board
 * fills the scroller from deskDic, and each row opens SetupDaskDialog for its own desk. That
 * dialog finds the board through ins and calls SetData after a saved change, so ins must be valid
 * only while the board is open.
 */
#include "stall/screens/StallDeskOwnerManageBoard.h"

#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "online/model/StallModule.h"
#include "stall/screens/SetupDaskDialog.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<StallDeskOwnerManageBoard> qmlType("StallDeskOwnerManageBoard");
static const Toolkit::QmlType<StallDeskOwnerItem> itemType("StallDeskOwnerItemBase");

void StallDeskOwnerManageBoard::show() {
    ModMenu::Ins->Cover({"UI/StallDeskOwnerManageBoard"});
}

void StallDeskOwnerManageBoard::OnUIShow() {
    ins = this;
    SetData();
}

void StallDeskOwnerManageBoard::OnUIClose() {
    // Another instance may have taken over ins, so only the one it points to clears it.
    if (ins == this)
        ins = nullptr;
}

void StallDeskOwnerManageBoard::SetData() {
    const StallModule& stalls = *Client::Ins->stall;
    DeskNum->SetText(LocalizedUtil::t(LString::STALL_DESKS_TITLE, stalls.deskDic.Count()));
    deskItem->SetDatas(stalls.deskDic.Values());
}

void StallDeskOwnerManageBoard::OnDesDescClick() {
    CommonDialog::Confirm(LocalizedUtil::t(LString::STALL_CLEAR_DESC_ASK), {this, [this] { DesDesc(); }});
}

void StallDeskOwnerManageBoard::DesDesc() {
    // The rows are drawn again from the module whether or not the clearing succeeded, so they show
    // what it holds.
    Client::Ins->stall->ClearAllDeskDesc(
        {this, [this](bool) { deskItem->SetDatas(Client::Ins->stall->deskDic.Values()); }});
}

void StallDeskOwnerItem::Fill(const std::shared_ptr<StallDeskInfo>& row) {
    deskNum->SetText(row ? QString::number(row->id) : QString());
    // An empty cell and a desk without a password give the same text; the null test comes first,
    // so row is not dereferenced when absent.
    password->SetText(!row || row->passwd.isEmpty()
                          ? LocalizedUtil::t(LString::STALL_NO_PASSWORD)
                          : LocalizedUtil::t(LString::STALL_PASSWORD_IS, row->passwd));
    desc->SetText(row ? row->GetDeskName(true) : QString());
}

void StallDeskOwnerItem::OnChangePasswdClick() {
    // The second argument picks the dialog's mode: true edits the password, false the description.
    if (Data())
        SetupDaskDialog::show(Data(), true);
}

void StallDeskOwnerItem::OnChangeDescClick() {
    if (Data())
        SetupDaskDialog::show(Data(), false);
}

} // namespace UI
