/*
 * Plays one side's moves, captures and take-backs on the screen, along with its marks, clock and
 * tray. MovePiece ends the turn on the clock, marks the move and slides the piece; if the target
 * was occupied, CapturePiece then carries the taken piece to the tray, and the caller's callback
 * comes last. UndoMove goes the other way, from the shared position back to board and tray. The
 * tray's own child items are the record of captures: one view for each piece type, with a badge
 * for the count. The constructor already uses the controller, so Qiyo::Ins must be set before a
 * player is built.
 */
#include "game/screens/QiyoPlayer.h"

#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/focus/FocusItem.h"
#include "framework/ui/widgets/RedPoint.h"
#include "game/effects/SpawnedFx.h"
#include "game/screens/Qiyo.h"
#include "game/screens/TempPieceItem.h"
#include "toolkit/Sequence.h"
#include "toolkit/Stage.h"

namespace Game {

using namespace Toolkit;

namespace {

Qiyo& Chess() {
    return *Qiyo::Ins;
}

/// A tray item's centre on the tray's axis, in the tray's own units.
void Centre(QQuickItem* item, QPointF centre) {
    item->setPosition(centre - QPointF(item->width(), item->height()) / 2);
}

QColor MarkColour(int side) {
    // Cinnabar for red and ink for black read on every board, where white and black would not.
    return side == 0 ? QColor(0xB2, 0x3A, 0x26) : QColor(0x2B, 0x21, 0x18);
}

} // namespace

QiyoPlayer::QiyoPlayer(int side, QQuickItem* captureRoot) : Side(side), CaptureRoot(captureRoot) {
    MakeMarks();
}

void QiyoPlayer::MakeMarks() {
    for (QPointer<QQuickItem>* mark : {&SelectMark1, &SelectMark2}) {
        *mark = Chess().Make(Chess().MarkTemplate, &Chess());
        if (auto* image = qobject_cast<Toolkit::Image*>(mark->data()))
            image->SetTint(MarkColour(Side));
        (*mark)->setVisible(false);
    }
}

QiyoPlayer& QiyoPlayer::Opponent() const {
    return *Chess().Players[1 - Side];
}

bool QiyoPlayer::IsMe() const {
    return Qiyo::GameInfo && Side == Qiyo::GameInfo->MySide;
}

int QiyoPlayer::Step() const {
    // The list's first entry is one that UndoMove never takes back, so a length of 4 means three
    // moves: 4 / 2 = 2 for side 0 and (4 - 1) / 2 = 1 for side 1, rounded down.
    return (int(Chess().Pos.mvList.size()) - (Side == 1 ? 1 : 0)) / 2;
}

int QiyoPlayer::UpDir() const {
    // 1 for the side at the bottom of the screen and -1 for the one at the top: without Flip side
    // 0 gets 1, with Flip side 1 does.
    return (Side == 1) == Chess().Board->Flip ? 1 : -1;
}

void QiyoPlayer::Reset() {
    HideMark();
    IsOver = false;
    King = nullptr;
    // The clock reads the setup's time control whenever it is asked, so that a new rule counts at once.
    Timer = QiyoTimer([] { return Qiyo::GameInfo ? Qiyo::GameInfo->TimeOption() : std::nullopt; });
    if (!CaptureRoot)
        return;
    for (QQuickItem* child : CaptureRoot->childItems())
        Destroy(child);
    for (int i = 0; i < int(PlaceHolderType.size()); ++i) {
        QQuickItem* slot = Chess().Make(Chess().PlaceHolderTemplate, CaptureRoot);
        // The tray holds what this side captures, so the codes are the opponent's: for side 0,
        // type 6 becomes 22, whose sprite is "bp".
        const int pc = PlaceHolderType[i] + (Side == 0 ? 16 : 8);
        const Atlas atlas = Chess().res->PlaceHolderAtlas();
        // An atlas may have a slot picture for each side, such as "bp", or a shared one, such as
        // "p"; with neither, the slot gets an empty sprite.
        const std::optional<Sprite> sprite = atlas.GetSprite(QiyoPiece::SpriteName(pc));
        if (auto* image = qobject_cast<Toolkit::Image*>(slot))
            image->SetSprite(sprite ? *sprite
                                    : atlas.GetSprite(QiyoPiece::SpriteName(pc).mid(1)).value_or(Sprite()));
    }
    LayoutTray();
}

QList<QQuickItem*> QiyoPlayer::Slots() const {
    QList<QQuickItem*> found;
    for (QQuickItem* child : CaptureRoot->childItems()) {
        // A destroyed child can still be listed, as when Reset has just cleared the tray. Counting
        // it would shift the indices by which LayoutTray matches slots to types.
        if (!IsDestroyed(child) && !qobject_cast<QiyoPiece*>(child))
            found.append(child);
    }
    return found;
}

double QiyoPlayer::TrayCoordinate(int pieceType) const {
    const auto slot = std::find(PlaceHolderType.begin(), PlaceHolderType.end(), pieceType);
    // The half puts the item in the middle of its slot. With slots 40 wide and a tray 300 long,
    // the third type sits at 2.5 * 40 = 100, or at 200 when the tray fills from the other end.
    const double i = double(slot - PlaceHolderType.begin()) + 0.5;
    const bool vertical = Chess().isVerticalPlacement();
    const double length = vertical ? CaptureRoot->height() : CaptureRoot->width();
    // Upright the near tray fills from the left and the far one from the right, as each player sees it; on
    // its side the far tray fills from the top and the near one from the bottom.
    const bool nearTray = CaptureRoot == Chess().Capture1;
    const bool fromStart = vertical ? !nearTray : nearTray;
    return fromStart ? i * PlaceHolderWidth : length - i * PlaceHolderWidth;
}

void QiyoPlayer::PutInTray(QQuickItem* item, double coordinate) const {
    const bool vertical = Chess().isVerticalPlacement();
    Centre(item, vertical ? QPointF(CaptureRoot->width() / 2, coordinate)
                          : QPointF(coordinate, CaptureRoot->height() / 2));
    // A tray faces the player who owns it, whichever way its pieces stood on the board.
    const bool farSide = Qiyo::GameInfo && Qiyo::GameInfo->FlipOpponent && UpDir() < 0;
    item->setRotation(farSide ? 180 : 0);
    // The picture may have a rotation of its own from the board, which would add to the one just
    // set on the item.
    if (auto* piece = qobject_cast<QiyoPiece*>(item))
        piece->Image->setRotation(0);
}

void QiyoPlayer::LayoutTray() {
    if (!CaptureRoot)
        return;
    const QList<QQuickItem*> places = Slots();
    // Depends on Slots returning the placeholders in the order in which Reset made them, which is
    // the order of PlaceHolderType.
    for (int i = 0; i < int(places.size()) && i < int(PlaceHolderType.size()); ++i)
        PutInTray(places[i], TrayCoordinate(PlaceHolderType[i]));
    for (QQuickItem* child : CaptureRoot->childItems()) {
        if (auto* piece = qobject_cast<QiyoPiece*>(child); piece && !IsDestroyed(piece))
            PutInTray(piece, TrayCoordinate(piece->Type()));
    }
}

QiyoPiece* QiyoPlayer::TrayPiece(int pieceType) const {
    if (!CaptureRoot)
        return nullptr;
    for (QQuickItem* child : CaptureRoot->childItems()) {
        auto* piece = qobject_cast<QiyoPiece*>(child);
        if (piece && !IsDestroyed(piece) && piece->Type() == pieceType)
            return piece;
    }
    return nullptr;
}

namespace {

UI::RedPoint* Badge(QiyoPiece* trayPiece, bool make) {
    for (QQuickItem* child : trayPiece->childItems()) {
        if (child->objectName() == "RedPoint" && !IsDestroyed(child))
            return qobject_cast<UI::RedPoint*>(child);
    }
    if (!make)
        return nullptr;
    QQuickItem* badge = Chess().Make(Chess().RedPointTemplate, trayPiece);
    // The search above goes by this name; without it every further capture would add another
    // badge.
    badge->setObjectName("RedPoint");
    return qobject_cast<UI::RedPoint*>(badge);
}

int BadgeCount(UI::RedPoint* badge) {
    const int count = badge ? badge->countText->Text().toInt() : 0;
    // A tray piece with no badge, or with a badge that shows no positive number, stands for one
    // capture.
    return count > 0 ? count : 1;
}

} // namespace

int QiyoPlayer::TrayCount(int pieceType) const {
    QiyoPiece* piece = TrayPiece(pieceType);
    return piece ? BadgeCount(Badge(piece, false)) : 0;
}

void QiyoPlayer::CountUp(QiyoPiece* trayPiece, bool pulse) {
    UI::RedPoint* badge = Badge(trayPiece, true);
    // The badge is made only when a second piece of the type arrives. While it holds no number it
    // reads as 1, so it then shows 2.
    badge->SetText(BadgeCount(badge) + 1);
    if (pulse)
        Sequence(badge).Scale(badge, 1.2, 0.1).Scale(badge, 1, 0.1);
}

void QiyoPlayer::HideMark() {
    CurSelected = nullptr;
    if (!SelectMark1 || !SelectMark2)
        return;
    // The mark may be a child of a piece and would be destroyed along with it, so it goes back to
    // the controller.
    SelectMark1->setParentItem(&Chess());
    SelectMark1->setVisible(false);
    SelectMark2->setVisible(false);
}

void QiyoPlayer::MarkSelect(QiyoPiece* piece) {
    CurSelected = piece;
    SelectMark1->setParentItem(piece);
    Centre(SelectMark1, {piece->width() / 2, piece->height() / 2});
    SelectMark1->setVisible(true);
    SelectMark2->setVisible(false);
    // The opponent's last move stays marked until this side selects a piece.
    Opponent().HideMark();
}

void QiyoPlayer::MarkMove(QiyoPiece* piece, int src) {
    CurSelected = nullptr;
    // As a child of the piece, this mark travels with it during the slide, while the second one
    // stays on the square it left.
    SelectMark1->setParentItem(piece);
    Centre(SelectMark1, {piece->width() / 2, piece->height() / 2});
    SelectMark1->setVisible(true);
    SelectMark2->setParentItem(&Chess());
    Centre(SelectMark2, Chess().Board->SqToPos(src));
    SelectMark2->setVisible(true);
}

void QiyoPlayer::MovePiece(QiyoPiece* piece, int dst, Callback<> cb) {
    if (piece->Side() != Side)
        return;
    // Comes before the slide, so the 0.4 seconds of motion fall after the end of the turn.
    Timer.TurnEnd(true);
    // MoveTo reports the new square to the controller at once, so the piece on the target has to
    // be looked up first. The mark below likewise needs piece->sq while it is still the square of
    // departure.
    const auto found = Chess().PieceMap.find(dst);
    QPointer<QiyoPiece> captured = found != Chess().PieceMap.end() ? found->second : nullptr;
    MarkMove(piece, piece->sq);
    piece->MoveTo(dst, {this, [this, captured, cb] {
                            PlayMoveSnd(captured != nullptr);
                            if (!captured) {
                                cb();
                                return;
                            }
                            // With its square at 0 the captured piece takes no more presses during
                            // its way to the tray.
                            captured->OffBoard();
                            CapturePiece(captured, cb);
                        }});
}

void QiyoPlayer::CapturePiece(QiyoPiece* enemyPiece, Callback<> cb) {
    if (TempPieceItem::Ins)
        TempPieceItem::Ins->SetInsLocalPosToPiece(enemyPiece);
    const int type = enemyPiece->Type();
    // Looked up before the captured piece joins the tray; later the search could find that very
    // piece, which would then be counted as a second one and destroyed.
    QPointer<QiyoPiece> earlier = TrayPiece(type);
    const double c = TrayCoordinate(type);
    const QPointF start = enemyPiece->position();
    // Half a width away from this player: at a width of 80, the bottom side lifts the piece by -40
    // in y and the top side by +40.
    const QPointF lift(0, -0.5 * enemyPiece->width() * UpDir());
    QPointer<QiyoPiece> piece = enemyPiece;

    Sequence(enemyPiece)
        .Tween(0, 1, 0.1, [piece, start, lift](double t) { piece->setPosition(start + lift * t); })
        .Tween(0, 1, 0.15,
               [piece](double t) {
                   piece->setScale(1 + 0.5 * t);
                   // The fade starts a third of the way in and ends with the growth.
                   piece->setOpacity(std::clamp(1 - (t * 0.15 - 0.05) / 0.1, 0.0, 1.0));
               })
        .Call([this, piece, c] {
            // By now the opacity is 0, so the jump from the board to the tray is not seen.
            piece->setParentItem(CaptureRoot);
            PutInTray(piece, c);
        })
        .Wait(0.15)
        .Tween(0, 1, 0.1,
               [piece](double t) {
                   // Shrinks from 1.5 to 0.9, the size of a piece at rest in the tray, and is
                   // fully opaque after a quarter of the time.
                   piece->setScale(1.5 - 0.6 * t);
                   piece->setOpacity(std::min(1.0, t * 4));
               })
        .Call([this, piece, earlier, cb] {
            // A further piece of a type only raises the count on the first one; the first of its
            // type stays as the tray's view.
            if (earlier) {
                CountUp(earlier, true);
                Destroy(piece);
            }
            cb();
        });
}

// Leaves the tray as CapturePiece does, but at once, with no motion and no callback.
void QiyoPlayer::CapturePieceDirect(QiyoPiece* enemyPiece) {
    if (enemyPiece->focusItem)
        enemyPiece->focusItem->SetEnabled(false);
    if (QiyoPiece* earlier = TrayPiece(enemyPiece->Type())) {
        CountUp(earlier, false);
        Destroy(enemyPiece);
        return;
    }
    enemyPiece->setParentItem(CaptureRoot);
    enemyPiece->setScale(0.9);
    PutInTray(enemyPiece, TrayCoordinate(enemyPiece->Type()));
}

void QiyoPlayer::DelCapturePiece(int pieceType) {
    QiyoPiece* piece = TrayPiece(pieceType);
    if (!piece)
        return;
    UI::RedPoint* badge = Badge(piece, false);
    // A count of 3 becomes 2 and a count of 2 becomes 1, with the piece kept; at 1, or without a
    // badge, the piece itself goes.
    if (badge && BadgeCount(badge) != 1)
        badge->SetText(BadgeCount(badge) - 1);
    else
        Destroy(piece);
}

void QiyoPlayer::UndoMove(Callback<> cb) {
    QiyoPosition& pos = Chess().Pos;
    if (pos.mvList.size() < 2)
        return;
    // With this side to move, the last move was the opponent's, so there is none of its own to
    // take back and the callback runs at once.
    if (pos.sdPlayer == Side) {
        cb();
        return;
    }
    QiyoPlayer& opponent = Opponent();
    if (opponent.CurSelected)
        opponent.HideMark();
    // OnMate gave the opponent's king its fallen picture; once the move is taken back, the king
    // stands again.
    if (opponent.IsOver) {
        opponent.IsOver = false;
        if (opponent.King)
            opponent.King->ShowSprite(opponent.Side == 0 ? "rk" : "bk");
    }
    // The move and the captured code are read before UndoMakeMove takes them off the lists.
    const int mv = pos.mvList.back();
    const int captured = pos.pcList.back();
    pos.UndoMakeMove();
    const int src = QiyoUtil::SRC(mv);
    const int dst = QiyoUtil::DST(mv);
    const auto found = Chess().PieceMap.find(dst);
    QiyoPiece* view = found != Chess().PieceMap.end() ? found->second.data() : nullptr;
    if (!view) {
        cb();
        return;
    }
    MarkMove(view, dst);
    view->MoveTo(src, cb);
    // MoveTo has already reported the mover's return to src, so dst is free for the captured
    // piece; adding it earlier would put two pieces on one square. A captured 22 leaves the tray
    // as type 22 & 7 = 6.
    if (captured > 0) {
        Chess().AddPiece(dst, captured);
        DelCapturePiece(captured & 7);
    }
}

void QiyoPlayer::OnCheck() {
    auto* fx = qobject_cast<SpawnedFx*>(Chess().res->SpawnFx(Chess().res->fxCheck, &Chess()));
    if (fx) {
        // In this side's colour and with its name, over its own tray beside the board, where the answer to
        // the check is not played beneath it.
        fx->SetSide(Side);
        if (CaptureRoot && CaptureRoot->window())
            PlaceBesideBoard(fx);
        // Against the units of the templates, in which every other text is measured.
        const double shown = fx->mapRectToScene(QRectF(0, 0, 1, 1)).width() /
                             std::max(0.01, Toolkit::Stage::Ins->PixelsPerUnit());
        fx->SetCaption(LocalizedUtil::t(Side == 0 ? LString::GAME_OVER_ITEM_GET_SIDE_NAME
                                                  : LString::GAME_OVER_ITEM_GET_SIDE_NAME_1),
                       shown > 0 ? shown : 1);
    }
    Chess().res->PlayVoice(Chess().res->voCheck);
}

void QiyoPlayer::PlaceBesideBoard(QQuickItem* fx) const {
    // In the controller's units, which are the board's.
    const QRectF tray = Chess().mapRectFromItem(CaptureRoot, CaptureRoot->boundingRect());
    const QRectF window = Chess().mapRectFromScene(QRectF({}, CaptureRoot->window()->size()));
    const QPointF c = tray.center();
    // Where the pieces stand, half a point around the outer points included.
    const QRectF points = QRectF(Chess().Board->SqToPos(51), Chess().Board->SqToPos(203))
                              .normalized()
                              .adjusted(-40, -40, 40, 40);
    // The largest gap between the tray's centre and the field of pieces, or 0 when the centre lies
    // inside the field. An effect up to twice as wide does not reach the pieces on that side.
    const double apart = std::max(
        {points.left() - c.x(), c.x() - points.right(), points.top() - c.y(), c.y() - points.bottom(), 0.0});
    // A little short of the window's edges.
    const double room = std::min({c.x() - window.left(), window.right() - c.x(), c.y() - window.top(),
                                  window.bottom() - c.y()}) -
                        8;
    // With a tray 60 across, a gap of 60 and a room of 70, the limits are 132, 120 and 140, so the
    // size is 120. An effect 200 wide is then shown at 0.6; however tight the place, the scale
    // stays at 0.3 or more.
    const double size = std::min({2.2 * std::min(tray.width(), tray.height()), 2 * apart, 2 * room});
    fx->setScale(std::clamp(size / std::max(1.0, fx->width()), 0.3, 1.0));
    // Qt Quick scales an item about its centre by default, so the unscaled size centres the effect
    // at any scale.
    fx->setPosition(c - QPointF(fx->width(), fx->height()) / 2);
}

void QiyoPlayer::OnMate() {
    // Called on the side that has been mated; UndoMove reads this flag to know that the king's
    // picture must be put back.
    IsOver = true;
    Chess().res->SpawnFx(Side == 1 ? Chess().res->fxMate1 : Chess().res->fxMate2, &Chess());
    if (King)
        King->ShowSprite(Side == 1 ? "bkm" : "rkm");
    Chess().res->PlayVoice(Chess().res->voMate);
}

void QiyoPlayer::PlayMoveSnd(bool capture) {
    // The move sound is played for a capture too, with the voice on top of it.
    Chess().res->PlaySfx(Chess().res->sfxMove);
    if (capture)
        Chess().res->PlayVoice(Chess().res->voCapture);
}

} // namespace Game
