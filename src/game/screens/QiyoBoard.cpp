/*
 * Converts between square numbers, with the file in the low four bits and the rank above them, and
 * points in the item's own space. Awake has to measure the two markers before either conversion
 * gives real positions, and both honour Flip, so each undoes the other.
 */
#include "game/screens/QiyoBoard.h"

#include "game/screens/Qiyo.h"
#include "toolkit/Guard.h"

#include <QMouseEvent>

#include <cmath>

namespace Game {

static const Toolkit::QmlType<QiyoBoard> qmlType("QiyoBoard");

QiyoBoard::QiyoBoard() {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void QiyoBoard::Awake() {
    squareLeft = float(LeftBottom->x());
    squareTop = float(RightTop->y());
    // Eight intervals between the files, nine between the ranks.
    squareSizeX = float(RightTop->x() - LeftBottom->x()) * 0.125f;
    // Negative, since y grows downwards: markers at y 720 and 0 give -80, so without Flip rank 3
    // lies at the top and rank 12 at the bottom.
    squareSizeY = float(RightTop->y() - LeftBottom->y()) / 9;
}

QPointF QiyoBoard::SqToPos(int sq) const {
    // The corner squares 51 and 203 add up to 254, so the subtraction turns the board half round.
    if (Flip)
        sq = 254 - sq;
    return {squareLeft + float((sq & 15) - 3) * squareSizeX, squareTop - float((sq >> 4) - 3) * squareSizeY};
}

int QiyoBoard::PosToSq(float x, float y) const {
    // The default rounding sends an exact half to the even neighbour.
    const auto fx = int(std::nearbyint((x - squareLeft) / squareSizeX));
    const auto fy = int(std::nearbyint((squareTop - y) / squareSizeY));
    return Flip ? 203 - fx - 16 * fy : fx + 16 * fy + 51;
}

int QiyoBoard::WorldPosToSq(float x, float y) const {
    const QPointF local = mapFromScene({x, y});
    return PosToSq(float(local.x()), float(local.y()));
}

void QiyoBoard::mousePressEvent(QMouseEvent* event) {
    Toolkit::Guard([&] {
        if (Qiyo::Ins)
            Qiyo::Ins->OnBoardClick(event->scenePosition());
    });
}

} // namespace Game
