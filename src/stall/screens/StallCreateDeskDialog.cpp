/*
 * Lets the title and notice of a stall be edited together. The fields start with the stall's
 * current values, and one click sends both and closes the dialog without waiting, so the answers
 * must not touch it.
 */
#include "stall/screens/StallCreateDeskDialog.h"

#include "client/core/ModMenu.h"
#include "online/model/StallModule.h"
#include "stall/screens/StallMainBoard.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<StallCreateDeskDialog> qmlType("StallCreateDeskDialog");

void StallCreateDeskDialog::show(std::shared_ptr<StallInfo> info) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/StallCreateDeskDialog"},
                          Lumo::Args<StallCreateDeskDialog>(std::move(info)));
}

void StallCreateDeskDialog::OnUIShowArgs(std::shared_ptr<StallInfo> stall) {
    info = std::move(stall);
    // With no stall the fields are empty, and the click handler returns before sending.
    titleText->SetText(info ? info->title : QString());
    noticeText->SetText(info ? info->notice : QString());
}

void StallCreateDeskDialog::ChangeNoticeClick() {
    if (!info)
        return;
    // The dialog closes now; the answers are the module's and the main screen's.
    const auto redraw = [](bool saved) {
        // Looked up when the answer comes, as the main screen may have closed meanwhile. The
        // lambda captures nothing, so it does not depend on the dialog.
        if (saved && StallMainBoard::ins)
            StallMainBoard::ins->Refresh();
    };
    // Both texts are sent even if only one was edited, and each answer redraws separately. They
    // are read from the fields before Close.
    info->ChangeStallName(titleText->Text(), {Client::Ins->stall, redraw});
    info->ChangeStallNotice(noticeText->Text(), {Client::Ins->stall, redraw});
    Close();
}

} // namespace UI
