/*
 * Announces a season with the title of the current one, and the score and tier icon for the score
 * its caller passes.
 */
#include "season/screens/NewSeason.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "framework/store/Utils.h"
#include "online/model/RankService.h"
#include "shop/model/AdsModule.h"

namespace UI {

static const Toolkit::QmlType<NewSeason> qmlType("NewSeason");

void NewSeason::Show(int score) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/NewSeason"}, Lumo::Args<NewSeason>(score));
}

void NewSeason::OnUIShowArgs(int score) {
    // The season is read here and not passed in, so CurSeason must already be the new one when
    // Show is called.
    titleText->SetText(Utils::SeasonTitle(Services::Rank->CurSeason));
    scoreText->SetText(QString::number(score));
    rankIcon->SetRankIcon(score);
    GameClient::Client::Ins->Ads->ShowBanner();
}

} // namespace UI
