/*
 * Puts one skin's large picture into the group of its slot and hides the groups of the others.
 * Show passes its arguments through ModMenu to OnUIShowArgs.
 */
#include "social/screens/SkinViewDialog.h"

#include "client/core/ModMenu.h"
#include "framework/text/Localization.h"
#include "social/screens/SkinPictures.h"

namespace UI {

using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;

static const Toolkit::QmlType<SkinViewDialog> qmlType("SkinViewDialog");

void SkinViewDialog::Show(SkinType type, int skinId, const QString& title) {
    ModMenu::Ins->Overlay(UINames, Lumo::Args<SkinViewDialog>(type, skinId, title));
}

void SkinViewDialog::OnUIShowArgs(SkinType type, int skinId, const QString& title) {
    const Toolkit::Sprite picture = SkinPictures::Preview(type, skinId);
    // Runs for all three slots on each showing, so the groups that do not match are hidden and
    // their sprites emptied, whatever they held before.
    const auto fill = [&](SkinType slot, QQuickItem* group, const QList<Toolkit::Image*>& views) {
        group->setVisible(slot == type);
        for (Toolkit::Image* view : views)
            view->SetSprite(slot == type ? picture : Toolkit::Sprite());
    };
    fill(SkinType::Background, bgObj, bgViews);
    fill(SkinType::Chessboard, boardObj, {boardView});
    fill(SkinType::Piece, pieceObj, {pieceView});

    const LanguageEnum language = Localization::Language();
    // Both Chinese languages keep the title; the others get an empty string.
    ShowIfAny(labTitle, language == LanguageEnum::zh || language == LanguageEnum::zht ? title : QString());
}

} // namespace UI
