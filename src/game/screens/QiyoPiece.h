#pragma once

#include "framework/store/Atlas.h"
#include "toolkit/Callback.h"
#include "toolkit/widgets/Clickable.h"
#include "toolkit/widgets/Image.h"

#include <QPointer>

namespace Tessel::Focus {
class FocusItem;
}

namespace Game {

class QiyoPlayer;

/// One piece, on the board or in a capture tray. Only pieces of the side to move take presses; any other
/// press falls through to the board.
class QiyoPiece : public Toolkit::Node, public Toolkit::IPointerClickHandler {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* image MEMBER Image REQUIRED)

public:
    QiyoPiece();

    int Side() const { return (pc >> 3) - 1; }
    int Type() const { return pc & 7; }
    QiyoPlayer* Player() const;

    void SetPiece(int pc, int sq);
    /// With a sprite of `atlas` instead of the current piece skin.
    void SetPiece(int pc, int sq, const Atlas& atlas);
    /// Shows another sprite of the current skin, such as the fallen king.
    void ShowSprite(const QString& name);
    void OffBoard();
    /// Slides to `dstSq`, lifted a little on the way, and then calls `cb`.
    void MoveTo(int dstSq, Toolkit::Callback<> cb);

    /// The sprite name of a piece code: "rk", "bn", …
    static QString SpriteName(int pc);

    Toolkit::Image* Image = nullptr;
    int pc = 0;
    /// 0 while off the board.
    int sq = 0;
    /// Given by the controller in the TV edition.
    QPointer<Tessel::Focus::FocusItem> focusItem;

private:
    void Awake() override;
    void OnPointerClick() override;
    void mousePressEvent(QMouseEvent* event) override;
    bool TakesPresses() const;
    void NameAfterSquare();
    void FollowTurn();
};

} // namespace Game
