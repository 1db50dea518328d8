#include "online/screens/RankListItem.h"

#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "online/screens/RankDialog.h"

namespace UI {

static const Toolkit::QmlType<RankListItem> qmlType("RankListItemBase");

namespace {

QString Figure(std::optional<int> value) {
    return value ? QString::number(*value) : QString();
}

} // namespace

void RankListItem::Fill(const RankItemData& row) {
    ShowPlace(row.index);
    player->SetData(row);
    rateLabel->SetText(LocalizedUtil::t(LString::RANK_LIST_ITEM_UPDATE_VIEW) + " " +
                       QString::number(row.WinRate()) + "%");
    ShowFigure(row);
}

void RankListItem::ShowPlace(int index) {
    const bool ranked = index >= 1;
    const bool crowned = ranked && index <= int(spriteFrames.size());
    Toolkit::SetActive(noRank, !ranked);
    Toolkit::SetActive(crown, crowned);
    Toolkit::SetActive(notCrownNode, !crowned);
    // The number stands beside no crown and no mark, but a recycled cell must not keep the last one.
    rankNumLabel->SetText(ranked && !crowned ? QString::number(index) : QString());
    Toolkit::SetActive(rankNumLabel, ranked && !crowned);
    if (crowned)
        crown->SetSprite(spriteFrames[index - 1].value<Toolkit::Sprite>());
}

void RankListItem::ShowFigure(const RankItemData& row) {
    // Every row sets the figure and the tier, so that a cell that showed another row keeps none of it.
    const bool seasonTier = RankDialog::Type == RankDialog::Season && row.SScore && rankIcon;
    if (rankIcon)
        Toolkit::SetActive(rankIcon, seasonTier);
    switch (RankDialog::Type) {
    case RankDialog::ChessPower:
        scoreLabel->SetText(Figure(row.RScore));
        break;
    case RankDialog::Score:
        scoreLabel->SetText(Figure(row.NScore));
        break;
    case RankDialog::Fans:
        scoreLabel->SetText(QString::number(row.Fans));
        break;
    case RankDialog::Season:
        scoreLabel->SetText(Figure(row.SScore));
        if (seasonTier)
            rankIcon->SetRankIcon(*row.SScore);
        break;
    default:
        scoreLabel->SetText({});
    }
}

} // namespace UI
