/*
 * Fills the guide's fixed row items from the reward bands that the rank service holds, each time
 * the screen is shown.
 */
#include "season/screens/SeasonManual.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "online/model/RankService.h"
#include "shop/model/AdsModule.h"

namespace UI {

static const Toolkit::QmlType<SeasonManual> qmlType("SeasonManual");

void SeasonManual::Show() {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/SeasonManual"});
}

void SeasonManual::OnUIShow() {
    const std::vector<RankReward>& bands = Services::Rank->RankRewards;
    for (int i = 0; i < rewardItems.size(); ++i) {
        // Items beyond the last band are hidden: with 8 items and 6 bands, the last two.
        rewardItems[i]->setVisible(i < int(bands.size()));
        if (i < int(bands.size()))
            rewardItems[i]->SetItem(bands[i]);
    }
    GameClient::Client::Ins->Ads->ShowBanner();
}

} // namespace UI
