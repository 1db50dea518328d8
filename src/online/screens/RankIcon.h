#pragma once

#include "online/model/RankData.h"
#include "toolkit/widgets/Image.h"

namespace UI {

class RankStar;

/// Shows a season score: the tier's emblem and name, its stars, and the way to the next star.
class RankIcon : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* rankIcon MEMBER rankIcon REQUIRED)
    Q_PROPERTY(Toolkit::Image* rankName MEMBER rankName REQUIRED)
    Q_PROPERTY(Toolkit::Image* scoreSlider MEMBER scoreSlider REQUIRED)

public:
    /// Shows the score at once, and stops an animation that is running.
    void SetRankIcon(int newScore);
    /// Only one row of five stars shows: the first below five stars, the second from there on.
    void CheckShowFirstStar(int star);
    /// Animates a change of the score that `SetRankIcon` was given.
    void ChangeSliderByEndGame(int addScore);

private:
    void Awake() override;

    void ShowScore(int newScore);
    void ShowStars(int lit, bool popLast);
    void EnterStep(const RankData& step);

    Toolkit::Image* rankIcon = nullptr;
    Toolkit::Image* rankName = nullptr;
    Toolkit::Image* scoreSlider = nullptr;
    std::vector<RankStar*> RankStars;

    std::optional<RankData> data;
    int score = 0;
    Toolkit::Lifetime _animation{this};
};

} // namespace UI
