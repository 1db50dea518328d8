/*
 * Draws one stall row and carries out its two actions, entering the stall and deleting it. Fill
 * runs for each row put into the cell and ends in SlideDelete, which reads the selection screen's
 * edit mode and tab. Both actions hand their callbacks to the stall module instead of the cell,
 * because a cell can be given another row before the answer comes.
 */
#include "stall/screens/MyStallItem.h"

#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "online/model/StallModule.h"
#include "stall/screens/GuildSelectBoard.h"
#include "stall/screens/StallMainBoard.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<MyStallItem> qmlType("MyStallItemBase");

void MyStallItem::Fill(const std::shared_ptr<MyStallInfo>& row) {
    // A null row blanks the labels, so nothing of the previous stall stays in the cell.
    id->SetText(row ? LocalizedUtil::t(LString::STALL_ROW_ID, row->id, row->name) : QString());
    name->SetText(row ? LocalizedUtil::t(LString::STALL_ROW_TITLE, row->title) : QString());
    num->SetText(row ? QString::number(row->num) : QString());
    SlideDelete();
}

void MyStallItem::SlideDelete() {
    // Only my own stalls can be deleted, and only in the edit mode.
    const GuildSelectBoard* board = GuildSelectBoard::ins;
    // The same cell serves other tabs too: with isOn true and index 2 the control stays hidden,
    // and it shows again at index 1. Without an open screen there is no tab to ask, so it is
    // hidden.
    editBtn->setVisible(GuildSelectBoard::isOn && board && board->index == 1);
}

void MyStallItem::OnStallMainClick() {
    if (!Data())
        return;
    StallModule& stalls = *Client::Ins->stall;
    stalls.enterStall(Data()->id, {Client::Ins->stall, [](bool entered) {
                                       // Info is read when the answer arrives, not when the row is
                                       // tapped, and without it no main screen opens.
                                       if (entered && Client::Ins->stall->Info)
                                           StallMainBoard::show(Client::Ins->stall->Info);
                                   }});
}

void MyStallItem::OnEditClick() {
    if (!Data())
        return;
    // The number is copied, so the confirmation deletes the stall that was tapped even if the cell
    // holds another by then.
    const int stallID = Data()->id;
    // The list is drawn again when the question closes, so the answer is the module's, not the cell's.
    CommonDialog::Confirm(LocalizedUtil::t(LString::STALL_DELETE_ASK),
                          {Client::Ins->stall, [stallID] {
                               Client::Ins->stall->DeleteStall(stallID,
                                                               {Client::Ins->stall, [](bool deleted) {
                                                                    if (deleted && GuildSelectBoard::ins)
                                                                        GuildSelectBoard::ins->Refresh();
                                                                }});
                           }});
}

} // namespace UI
