#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "online/screens/RankIcon.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// One season of the player's own: its number and final score.
struct SeasonRecordData {
    int Id = 0;
    int Score = 0;
};

/// A row of the player's seasons, with the tier that the score reached.
class SeasonRecordItem : public CellOf<SeasonRecordData> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* seasonText MEMBER seasonText REQUIRED)
    Q_PROPERTY(Toolkit::Label* scoreText MEMBER scoreText REQUIRED)
    Q_PROPERTY(UI::RankIcon* rankIcon MEMBER rankIcon REQUIRED)

private:
    void Fill(const SeasonRecordData& row) override;

    Toolkit::Label* seasonText = nullptr;
    Toolkit::Label* scoreText = nullptr;
    RankIcon* rankIcon = nullptr;
};

} // namespace UI
