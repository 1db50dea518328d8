/*
 * Lets the player pick a stake, checks it against his coins and saves it on the desk. Once the
 * save succeeds, this dialog closes and the one for the timing rules opens for the same desk; on
 * failure it stays open for another try.
 */
#include "stall/screens/StallStakeDialog.h"

#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "social/model/PlayerModule.h"
#include "stall/screens/StallTimingRulesDialog.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<StallStakeDialog> qmlType("StallStakeDialog");

void StallStakeDialog::show(std::shared_ptr<StallDeskInfo> info) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/StallStakeDialog"},
                          Lumo::Args<StallStakeDialog>(std::move(info)));
}

void StallStakeDialog::OnUIShowArgs(std::shared_ptr<StallDeskInfo> desk) {
    info = std::move(desk);
    Num = 0;
    for (TabBtn* stake : stakes)
        stake->onActiveChange.Add({this, [this](bool isOn, const QString& arg) { OnCoinClick(isOn, arg); }});
}

// Switching tabs also reports the one turned off; ignoring it keeps the order of the two reports
// from mattering.
void StallStakeDialog::OnCoinClick(bool isOn, const QString& arg) {
    if (isOn)
        Num = arg.toInt();
}

void StallStakeDialog::OnStartStakeClick() {
    if (!info)
        return;
    const ItemInfo* coins = Client::Ins->Player->Me.Coin;
    // A missing coin item counts as 0. With 500 coins a stake of 1000 is refused, while a stake of
    // 500 passes.
    if ((coins ? coins->Amount : 0) < Num) {
        CommonDialog::Alert(LocalizedUtil::t(LString::STALL_STAKE_SHORT));
        return;
    }
    // The callback holds its own reference, so the desk outlives Close and can be handed on.
    const std::shared_ptr<StallDeskInfo> desk = info;
    desk->SelectDeskCoin(Num, {this, [this, desk](bool saved) {
                                   if (!saved)
                                       return;
                                   Close();
                                   StallTimingRulesDialog::show(desk);
                               }});
}

} // namespace UI
