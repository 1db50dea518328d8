#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "online/screens/RankIcon.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// Tells that a new season has begun, and where the player starts in it.
class NewSeason : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* titleText MEMBER titleText REQUIRED)
    Q_PROPERTY(Toolkit::Label* scoreText MEMBER scoreText REQUIRED)
    Q_PROPERTY(UI::RankIcon* rankIcon MEMBER rankIcon REQUIRED)

public:
    static void Show(int score);
    void OnUIShowArgs(int score);

private:
    Toolkit::Label* titleText = nullptr;
    Toolkit::Label* scoreText = nullptr;
    RankIcon* rankIcon = nullptr;
};

} // namespace UI
