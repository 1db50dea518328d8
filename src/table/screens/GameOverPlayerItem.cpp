/*
 * Shows a player with the change of their score and counts that change up frame by frame.
 * SetDataWithScoreChange sets the count going, and Update, hooked to each frame in Awake, writes
 * the label whenever the count yields a value.
 */
#include "table/screens/GameOverPlayerItem.h"

#include "toolkit/FrameLoop.h"

namespace UI {

static const Toolkit::QmlType<GameOverPlayerItem> qmlType("GameOverPlayerItemBase");

void GameOverPlayerItem::Awake() {
    Toolkit::EveryFrame({this, [this] { Update(); }});
}

void GameOverPlayerItem::SetDataWithScoreChange(const GameClient::PlayerInfo& player, int delta,
                                                std::optional<int> total) {
    SetData(player);
    // Trend is computed from scoreDelta, so it is taken before and after the change, and the
    // signal goes out only when the sign differs: 5 to 8 is silent, 5 to -3 is not.
    const int trend = Trend();
    scoreDelta = delta;
    if (Trend() != trend)
        emit trendChanged();
    // The count begins a tenth of a second after the dialog shows.
    count.Start(0, delta, 0.1);
    scoreDetaLabel->SetText("0");
    if (total)
        totalScoreLabel->SetText(QString::number(*total));
}

void GameOverPlayerItem::Update() {
    if (const std::optional<int> value = count.Step(Toolkit::FrameLoop::Delta()))
        scoreDetaLabel->SetText(*value < 0 ? QString::number(*value) : "+" + QString::number(*value));
}

} // namespace UI
