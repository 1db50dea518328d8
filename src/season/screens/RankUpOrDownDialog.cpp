/*
 * Shows the up or the down picture with the icon for the score after the match, which
 * RankMatchOverDialog passes in.
 */
#include "season/screens/RankUpOrDownDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "shop/model/AdsModule.h"

namespace UI {

static const Toolkit::QmlType<RankUpOrDownDialog> qmlType("RankUpOrDownDialog");

void RankUpOrDownDialog::Show(bool isUp, int finalScore) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/RankUpOrDownDialog"},
                          Lumo::Args<RankUpOrDownDialog>(isUp, finalScore));
}

void RankUpOrDownDialog::OnUIShowArgs(bool isUp, int finalScore) {
    // Both pictures hang on the one flag, so one is visible and the other hidden.
    upObj->setVisible(isUp);
    downObj->setVisible(!isUp);
    rankIcon->SetRankIcon(finalScore);
    GameClient::Client::Ins->Ads->ShowBanner();
}

} // namespace UI
