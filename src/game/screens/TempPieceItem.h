#pragma once

#include "toolkit/Node.h"
#include "toolkit/Singleton.h"

namespace Tessel::Focus {
class FocusItem;
}

namespace Game {

class QiyoPiece;

/// For the remote: a stand-in that keeps the focus on the square of a piece that has just been taken, while
/// the piece flies to its tray.
class TempPieceItem : public Toolkit::Node, public Singleton<TempPieceItem> {
    Q_OBJECT

public:
    TempPieceItem() : Singleton(this) {}

    void SetInsLocalPosToPiece(QiyoPiece* enemyPiece);
    /// Back under `origin`, out of the focus's way.
    void Reset(QQuickItem* origin);
    /// Leaves the navigation once a piece is picked: its square is then a target, which only the dot there
    /// takes.
    void GiveWay();

private:
    void Awake() override;

    Tessel::Focus::FocusItem* tempItem = nullptr;
};

} // namespace Game
