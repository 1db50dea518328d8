#pragma once

#include "social/screens/PlayerIconItem.h"
#include "table/screens/CountUp.h"

namespace UI {

/// A player of the result of a desk's game: who it is, their score, and the change the game brought,
/// counted up.
class GameOverPlayerItem : public PlayerIconItem {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* scoreDetaLabel MEMBER scoreDetaLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* totalScoreLabel MEMBER totalScoreLabel REQUIRED)
    /// -1 for a loss of score, 1 for a gain, 0 for none: the template colours the numbers by it.
    Q_PROPERTY(int trend READ Trend NOTIFY trendChanged)

public:
    /// Shows the player and counts their change from 0, a moment after it is called. `total` is the score
    /// that goes with the desk; none leaves the total as it was.
    void SetDataWithScoreChange(const GameClient::PlayerInfo& player, int scoreDelta,
                                std::optional<int> total);

    int Trend() const { return scoreDelta < 0 ? -1 : scoreDelta > 0 ? 1 : 0; }

    int scoreDelta = 0;

signals:
    void trendChanged();

private:
    void Awake() override;
    void Update();

    Toolkit::Label* scoreDetaLabel = nullptr;
    Toolkit::Label* totalScoreLabel = nullptr;
    CountUp count;
};

} // namespace UI
