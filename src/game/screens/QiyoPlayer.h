#pragma once

#include "game/model/QiyoTimer.h"
#include "toolkit/Callback.h"
#include "toolkit/Lifetime.h"

#include <QPointer>
#include <QQuickItem>

#include <array>

namespace Game {

class QiyoPiece;

/// One side of the game on the board: its marks, its capture tray and its clock, and the motion of its
/// moves, captures and take-backs.
class QiyoPlayer : public Toolkit::Owning {
public:
    /// The tray's slots from the left: rook, knight, bishop, advisor, cannon, pawn.
    static constexpr std::array<int, 6> PlaceHolderType{4, 3, 2, 1, 5, 6};
    /// The distance between the centres of two slots, in the tray's units.
    static constexpr int PlaceHolderWidth = 100;

    QiyoPlayer(int side, QQuickItem* captureRoot);

    QiyoPlayer& Opponent() const;
    bool IsMe() const;
    /// The moves this side has made.
    int Step() const;
    /// +1 for the side drawn at the bottom, -1 for the other.
    int UpDir() const;

    void Reset();
    void HideMark();
    void MarkSelect(QiyoPiece* piece);
    void MarkMove(QiyoPiece* piece, int src);
    /// Does nothing, and never calls `cb`, for a piece of the other side.
    void MovePiece(QiyoPiece* piece, int dst, Toolkit::Callback<> cb);
    void CapturePiece(QiyoPiece* enemyPiece, Toolkit::Callback<> cb);
    /// The same without motion, while a board is set up.
    void CapturePieceDirect(QiyoPiece* enemyPiece);
    void DelCapturePiece(int pieceType);
    /// Takes back this side's last move, and calls `cb` once it is back.
    void UndoMove(Toolkit::Callback<> cb);
    void OnCheck();
    void OnMate();
    void PlayMoveSnd(bool capture);
    /// Puts the slots and the captured pieces of the tray along its current direction.
    void LayoutTray();
    /// The piece of that type in the tray, or null.
    QiyoPiece* TrayPiece(int pieceType) const;
    /// How many pieces of that type the tray holds.
    int TrayCount(int pieceType) const;

    const int Side;
    int AiDepth = 0;
    QPointer<QiyoPiece> King;
    bool IsOver = false;
    QPointer<QiyoPiece> CurSelected;
    QPointer<QQuickItem> SelectMark1;
    QPointer<QQuickItem> SelectMark2;
    QPointer<QQuickItem> CaptureRoot;
    bool isLie = false;
    QiyoTimer Timer;

private:
    double TrayCoordinate(int pieceType) const;
    /// Centres an effect on this side's tray, as large as it may be without covering the points of the board
    /// or leaving the window.
    void PlaceBesideBoard(QQuickItem* fx) const;
    void PutInTray(QQuickItem* item, double coordinate) const;
    void CountUp(QiyoPiece* trayPiece, bool pulse);
    void MakeMarks();
    QList<QQuickItem*> Slots() const;
};

} // namespace Game
