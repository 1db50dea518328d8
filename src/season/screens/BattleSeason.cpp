/*
 * Shows a season's number as digit sprites, the first digit on the left image and the second on
 * the right.
 */
#include "season/screens/BattleSeason.h"

#include "framework/store/Atlas.h"
#include "framework/store/UResources.h"
#include "toolkit/QmlType.h"

namespace UI {

using Tessel::Update::UResources;

static const Toolkit::QmlType<BattleSeason> qmlType("BattleSeasonBase");

namespace {

Toolkit::Sprite Digit(int digit) {
    // A missing atlas or digit gives an empty sprite.
    const std::optional<Atlas> atlas = UResources::Load<Atlas>("Season");
    return atlas ? atlas->GetSprite("digit_" + QString::number(digit)).value_or(Toolkit::Sprite())
                 : Toolkit::Sprite();
}

} // namespace

void BattleSeason::SetData(int season) {
    const bool shown = season >= 0 && season <= 99;
    leftImage->setVisible(shown);
    rightImage->setVisible(shown && season >= 10);
    if (!shown)
        return;
    // 7 puts 7 on the left alone; 42 puts 4 left and 2 right.
    leftImage->SetSprite(Digit(season < 10 ? season : season / 10));
    if (season >= 10)
        rightImage->SetSprite(Digit(season % 10));
}

} // namespace UI
