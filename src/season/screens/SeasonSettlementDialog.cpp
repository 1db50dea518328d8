/*
 * Presents the result of the finished season and then leads on to the new one. Show passes its
 * four values through the overlay to OnUIShowArgs, which fills the widgets and keeps the current
 * score. OnCloseClick hands that score to NewSeason.
 */
#include "season/screens/SeasonSettlementDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "framework/store/Utils.h"
#include "online/model/RankService.h"
#include "season/screens/NewSeason.h"
#include "shop/model/AdsModule.h"
#include "social/model/ItemModule.h"

#include <numeric>

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<SeasonSettlementDialog> qmlType("SeasonSettlementDialog");

void SeasonSettlementDialog::Show(int lastSeasonScore, int curSeasonScore, int lastSeasonId,
                                  const std::vector<int>& skins) {
    ModMenu::Ins->Overlay(
        {"UI/AlphaBG", "UI/SeasonSettlementDialog"},
        Lumo::Args<SeasonSettlementDialog>(lastSeasonScore, curSeasonScore, lastSeasonId, skins));
}

void SeasonSettlementDialog::OnUIShowArgs(int lastSeasonScore, int curSeasonScore, int lastSeasonId,
                                          const std::vector<int>& skins) {
    _curSeasonScore = curSeasonScore;
    rankIcon->SetRankIcon(lastSeasonScore);
    titleText->SetText(Utils::SeasonTitle(lastSeasonId));
    const std::vector<RankReward> bands = Services::Rank->GetRankReward(lastSeasonScore);
    // The total is summed over the bands returned for the score: bands of 100 and 200 coins show
    // as 300. No bands show as 0.
    const int coins = std::accumulate(bands.begin(), bands.end(), 0,
                                      [](int sum, const RankReward& band) { return sum + band.CoinCount; });
    coinText->SetText(QString::number(coins));
    // Only what the server gave, and only what the catalogue knows how to show.
    std::vector<std::pair<SkinType, int>> shown;
    // An id that the lookup does not find, or whose type has no skin slot, is skipped without a
    // gap.
    for (const int id : skins)
        if (const ItemData* item = (*Client::Ins->Item)[id])
            if (const SkinType slot = SlotOf(item->ItemType); slot != SkinType::None)
                shown.emplace_back(slot, id);
    // The cells are fixed, so the spare ones are hidden: with 2 skins and 4 cells, cells 0 and 1
    // are filled. Skins beyond the last cell are not shown.
    for (int i = 0; i < skinItems.size(); ++i) {
        skinItems[i]->setVisible(i < int(shown.size()));
        if (i < int(shown.size()))
            skinItems[i]->SetItem(shown[i].first, shown[i].second);
    }
    skinObj->setVisible(!shown.empty());
    Client::Ins->Ads->ShowBanner();
}

void SeasonSettlementDialog::OnCloseClick() {
    // Copied first, so that nothing after Close reads a member of this dialog.
    const int score = _curSeasonScore;
    Close();
    NewSeason::Show(score);
}

} // namespace UI
