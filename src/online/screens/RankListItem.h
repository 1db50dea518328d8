#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "online/model/RankItemData.h"
#include "online/screens/RankIcon.h"
#include "social/screens/PlayerIconItem.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// A row of a leaderboard: the place, a crown for the first three, the player, their win rate, and the
/// figure of the board's kind (`RankDialog::Type`).
class RankListItem : public CellOf<RankItemData> {
    Q_OBJECT
    /// The crowns of places 1, 2 and 3.
    Q_PROPERTY(QVariantList spriteFrames MEMBER spriteFrames REQUIRED)
    Q_PROPERTY(Toolkit::Image* crown MEMBER crown REQUIRED)
    Q_PROPERTY(QQuickItem* notCrownNode MEMBER notCrownNode REQUIRED)
    Q_PROPERTY(Toolkit::Label* rankNumLabel MEMBER rankNumLabel REQUIRED)
    Q_PROPERTY(QQuickItem* noRank MEMBER noRank REQUIRED)
    Q_PROPERTY(UI::PlayerIconItem* player MEMBER player REQUIRED)
    Q_PROPERTY(Toolkit::Label* rateLabel MEMBER rateLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* scoreLabel MEMBER scoreLabel REQUIRED)
    Q_PROPERTY(UI::RankIcon* rankIcon MEMBER rankIcon)

private:
    void Fill(const RankItemData& row) override;
    void ShowPlace(int index);
    void ShowFigure(const RankItemData& row);

    QVariantList spriteFrames;
    Toolkit::Image* crown = nullptr;
    QQuickItem* notCrownNode = nullptr;
    Toolkit::Label* rankNumLabel = nullptr;
    QQuickItem* noRank = nullptr;
    PlayerIconItem* player = nullptr;
    Toolkit::Label* rateLabel = nullptr;
    Toolkit::Label* scoreLabel = nullptr;
    RankIcon* rankIcon = nullptr;
};

} // namespace UI
