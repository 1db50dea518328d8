/*
 * Lends a focus item to the square of a taken piece and withdraws it when the focus moves on, a
 * piece is picked or the board resets. Awake must have run first, since it creates that item.
 */
#include "game/screens/TempPieceItem.h"

#include "framework/ui/focus/FocusItem.h"
#include "game/screens/QiyoPiece.h"
#include "toolkit/FrameLoop.h"

namespace Game {

using namespace Toolkit;

static const QmlType<TempPieceItem> qmlType("TempPieceItem");

void TempPieceItem::Awake() {
    tempItem = Component::AddTo<Tessel::Focus::FocusItem>(this);
    tempItem->SetEnabled(false);
    tempItem->OnLoseFocus = {this, [this] { Delay(0.2, {this, [this] { tempItem->SetEnabled(false); }}); }};
}

void TempPieceItem::SetInsLocalPosToPiece(QiyoPiece* enemyPiece) {
    if (!enemyPiece->focusItem)
        return;
    setParentItem(enemyPiece->parentItem());
    setPosition(enemyPiece->position());
    setSize(enemyPiece->size());
    tempItem->SetEnabled(true);
    tempItem->HoldFirst();
    enemyPiece->focusItem->SetEnabled(false);
}

void TempPieceItem::Reset(QQuickItem* origin) {
    setParentItem(origin);
    GiveWay();
}

void TempPieceItem::GiveWay() {
    tempItem->SetEnabled(false);
    tempItem->ReleaseFirst();
}

} // namespace Game
