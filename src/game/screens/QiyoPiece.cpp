/*
 * Draws one piece, slides it between squares and hands its clicks to the controller. The piece
 * code gives side and picture, while a square of 0 keeps the piece from taking presses. MoveTo
 * reports the move and stores the new square before the slide starts, so the state is already at
 * the target while the picture is still on its way.
 */
#include "game/screens/QiyoPiece.h"

#include "framework/ui/focus/FocusItem.h"
#include "game/screens/Qiyo.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Sequence.h"

#include <QMouseEvent>

namespace Game {

using namespace Toolkit;

static const QmlType<QiyoPiece> qmlType("QiyoPiece");

QiyoPiece::QiyoPiece() {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void QiyoPiece::Awake() {
    // Asked anew each frame, so nothing has to tell a piece that the turn has passed.
    EveryFrame({this, [this] { FollowTurn(); }});
}

QiyoPlayer* QiyoPiece::Player() const {
    // A piece without a code has pc 0, whose side works out as -1, so it has no player.
    return Qiyo::Ins && (Side() == 0 || Side() == 1) ? Qiyo::Ins->Players[Side()].get() : nullptr;
}

QString QiyoPiece::SpriteName(int pc) {
    static const char letters[] = "kabnrcp";
    const int type = pc & 7;
    // Code 12 gives "rr" and 19 gives "bn". Type 7 has no letter and leaves the side's letter
    // alone.
    return QString(pc >= 8 && pc < 16 ? "r" : "b") + (type < 7 ? QString(letters[type]) : QString());
}

void QiyoPiece::SetPiece(int pc, int sq) {
    SetPiece(pc, sq, Qiyo::Ins ? Qiyo::Ins->res->PieceAtlas() : Atlas());
}

void QiyoPiece::SetPiece(int pc, int sq, const Atlas& atlas) {
    this->pc = pc;
    this->sq = sq;
    NameAfterSquare();
    Image->SetSprite(atlas.GetSprite(SpriteName(pc)).value_or(Sprite()));
    setEnabled(sq > 0);
}

void QiyoPiece::ShowSprite(const QString& name) {
    if (Qiyo::Ins)
        Image->SetSprite(Qiyo::Ins->res->PieceAtlas().GetSprite(name).value_or(Sprite()));
}

void QiyoPiece::NameAfterSquare() {
    // Tests and screen readers find a piece by where it stands.
    setObjectName(sq > 0 ? "piece" + QString::number(sq) : QString());
}

void QiyoPiece::OffBoard() {
    sq = 0;
    NameAfterSquare();
    setEnabled(false);
}

void QiyoPiece::MoveTo(int dstSq, Callback<> cb) {
    // Needs the old square, so it comes before sq is overwritten.
    if (Qiyo::Ins)
        Qiyo::Ins->MovePieceView(this, sq, dstSq);
    sq = dstSq;
    NameAfterSquare();
    // Raised above its siblings, so that it passes over the pieces on its way and not beneath
    // them.
    if (QQuickItem* top = parentItem()->childItems().constLast(); top != this)
        stackAfter(top);

    const QPointF from = position();
    // SqToPos gives the centre of a square, but an item is placed by its top-left corner.
    const QPointF to = Qiyo::Ins ? Qiyo::Ins->Board->SqToPos(dstSq) - QPointF(width(), height()) / 2 : from;
    Sequence(this)
        .Scale(this, 1.1, 0.1)
        .Tween(0, 1, 0.2, [this, from, to](double t) { setPosition(from + (to - from) * t); })
        .Scale(this, 1, 0.1)
        .Call([cb] { cb(); });
}

bool QiyoPiece::TakesPresses() const {
    return sq > 0 && Qiyo::Ins && Side() == Qiyo::Ins->NowSide();
}

void QiyoPiece::mousePressEvent(QMouseEvent* event) {
    if (!TakesPresses()) {
        event->ignore();
        return;
    }
    OnPointerClick();
}

void QiyoPiece::OnPointerClick() {
    if (TakesPresses())
        Qiyo::Ins->OnPieceClick(this);
}

void QiyoPiece::FollowTurn() {
    if (Qiyo::Ins && focusItem)
        focusItem->SetEnabled(Side() == Qiyo::Ins->NowSide());
}

} // namespace Game
