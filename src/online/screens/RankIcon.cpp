/*
 * Draws a season score as emblem, name, stars and a fill bar, either at once or as an animated
 * change. SetRankIcon has to come first: it stores the score and its step, from which
 * ChangeSliderByEndGame starts, and without a stored step that method throws.
 */
#include "online/screens/RankIcon.h"

#include "framework/text/LResources.h"
#include "online/model/RankService.h"
#include "online/screens/RankStar.h"
#include "toolkit/Sequence.h"

namespace UI {

using namespace Toolkit;

static const QmlType<RankIcon> qmlType("RankIconBase");

namespace {

constexpr int StarsInRow = 5;
constexpr double FillSeconds = 0.3;

Sprite TierSprite(const std::optional<Atlas>& atlas, const QString& prefix, RankType tier) {
    // Tier 3 with the prefix "i_rank_" asks for "i_rank_3". A missing atlas or sprite throws
    // std::bad_optional_access.
    return atlas.value().GetSprite(prefix + QString::number(int(tier))).value();
}

} // namespace

void RankIcon::Awake() {
    RankStars = GetComponentsInChildren<RankStar>(this);
    ShowStars(0, false);
}

void RankIcon::SetRankIcon(int newScore) {
    _animation.End();
    ShowScore(newScore);
}

void RankIcon::ShowScore(int newScore) {
    using Tessel::Localization::LResources;
    using Tessel::Update::UResources;

    score = newScore;
    data = Services::Rank->GetRankDataByScore(score);
    rankIcon->SetSprite(TierSprite(UResources::Load<Atlas>("RankIcon"), "i_rank_", data->RankType));
    rankName->SetSprite(TierSprite(LResources::Load<Atlas>("TextTexture"), "t_rank_", data->RankType));
    scoreSlider->SetFillAmount(data->Progress(score));
    ShowStars(data->Star, false);
}

void RankIcon::CheckShowFirstStar(int star) {
    // With star 4, slots 0 to 4 show; with star 7, slots 5 to 9 show, of which ShowStars lights 5
    // and 6.
    for (int i = 0; i < std::ssize(RankStars); ++i)
        RankStars[i]->HideParent((i < StarsInRow) == (star < StarsInRow));
}

void RankIcon::ShowStars(int lit, bool popLast) {
    CheckShowFirstStar(lit);
    for (int i = 0; i < std::ssize(RankStars); ++i)
        RankStars[i]->Show(i < lit, popLast && i == lit - 1);
}

void RankIcon::ChangeSliderByEndGame(int addScore) {
    const int currentStep = data.value().Score;
    const int newScore = score + addScore;
    const RankData target = Services::Rank->GetRankDataByScore(newScore);
    const auto fill = [this](double amount) { scoreSlider->SetFillAmount(amount); };

    _animation.End();
    Sequence animation(_animation);
    double from = scoreSlider->FillAmount();
    // A bar at 0.8 that gains a step runs to 1, jumps to 0 and climbs to the new progress. A loss
    // runs to 0, jumps to 1 and falls. Only one such jump is played, however many steps lie
    // between.
    if (target.Score != currentStep) {
        // The bar runs out at one end and comes in again at the other.
        const double edge = addScore > 0 ? 1 : 0;
        // The target is captured by copy because this runs after the method has returned. The fill
        // comes after EnterStep, since ShowScore sets the bar too.
        animation.Tween(from, edge, FillSeconds, fill).Call([=, this] {
            EnterStep(target);
            fill(1 - edge);
        });
        from = 1 - edge;
    }
    animation.Tween(from, target.Progress(newScore), FillSeconds, fill);
}

void RankIcon::EnterStep(const RankData& step) {
    if (step.RankType == data->RankType)
        ShowStars(step.Star, step.Star > data->Star);
    else
        ShowScore(step.Score);
}

} // namespace UI
