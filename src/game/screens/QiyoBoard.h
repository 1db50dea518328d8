#pragma once

#include "toolkit/Node.h"

namespace Game {

/// The board's geometry: turns squares into points of its own space and back. Two markers in the
/// template stand on the bottom-left and the top-right intersection, so any board picture will do.
///
/// A press on the board that no piece takes goes to the game controller.
class QiyoBoard : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* leftBottom MEMBER LeftBottom REQUIRED)
    Q_PROPERTY(QQuickItem* rightTop MEMBER RightTop REQUIRED)

public:
    QiyoBoard();

    QPointF SqToPos(int sq) const;
    /// May lie off the board; the controller ignores such squares.
    int PosToSq(float x, float y) const;
    /// The same for a point of the window.
    int WorldPosToSq(float x, float y) const;

    QQuickItem* LeftBottom = nullptr;
    QQuickItem* RightTop = nullptr;
    /// Black at the bottom.
    bool Flip = false;

private:
    void Awake() override;
    void mousePressEvent(QMouseEvent* event) override;

    float squareLeft = 0;
    float squareTop = 0;
    float squareSizeX = 1;
    float squareSizeY = 1;
};

} // namespace Game
