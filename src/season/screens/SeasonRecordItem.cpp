/*
 * Fills one row of the season list: the title is made from the season's id, while the number and
 * the tier icon both come from the same score.
 */
#include "season/screens/SeasonRecordItem.h"

#include "framework/store/Utils.h"
#include "toolkit/QmlType.h"

namespace UI {

static const Toolkit::QmlType<SeasonRecordItem> qmlType("SeasonRecordItemBase");

void SeasonRecordItem::Fill(const SeasonRecordData& row) {
    seasonText->SetText(Utils::SeasonTitle(row.Id));
    scoreText->SetText(QString::number(row.Score));
    rankIcon->SetRankIcon(row.Score);
}

} // namespace UI
