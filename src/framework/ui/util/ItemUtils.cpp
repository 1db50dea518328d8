/*
 * Animates labels and items and tests what lies under the pointer. A flight is a curve of two
 * cubic halves that meet in a random middle point. Its sequence does not belong to the item, so
 * each step first checks that the item still exists.
 */
#include "framework/ui/util/ItemUtils.h"

#include "toolkit/Random.h"
#include "toolkit/Sequence.h"
#include "toolkit/Stage.h"

#include <QCursor>
#include <QPointer>

namespace UI::Utils {

namespace {

constexpr double flightSeconds = 0.4;
/// How far the middle of a flight may lie beside and below its start.
constexpr QSizeF flightSwing(200, 100);

// The cubic that is at `from` for t = 0 and at `to` for t = 1, with the given slopes there. With
// no slopes, t = 0.5 gives the point half way.
QPointF Hermite(QPointF from, QPointF fromSlope, QPointF to, QPointF toSlope, double t) {
    const double rest = 1 - t;
    return (from * (1 + 2 * t) + fromSlope * t) * rest * rest +
           (to * (1 + 2 * rest) - toSlope * rest) * t * t;
}

/// A smooth curve that rests at both ends and passes `middle` half way.
QPointF FlightAt(QPointF start, QPointF middle, QPointF end, double progress) {
    // Both halves use this slope at `middle`, so the curve has no kink there. It counts for one
    // half: a flight 300 to the right has 150.
    const QPointF slope = (end - start) / 2;
    return progress < 0.5 ? Hermite(start, {}, middle, slope, 2 * progress)
                          : Hermite(middle, slope, end, {}, 2 * progress - 1);
}

// Hidden items rule out their whole subtree, and so do clipping items that miss the point.
// Otherwise the children are searched even when the point is outside the item, since they may
// stick out of it.
bool HasElementAt(const QQuickItem* item, QPointF scenePoint) {
    const bool inside = item->contains(item->mapFromScene(scenePoint));
    if (!item->isVisible() || (item->clip() && !inside))
        return false;
    if (inside && (item->flags().testFlag(QQuickItem::ItemHasContents) || item->acceptedMouseButtons()))
        return true;
    return std::ranges::any_of(item->childItems(),
                               [&](auto* child) { return HasElementAt(child, scenePoint); });
}

} // namespace

void GradientNumber(Toolkit::Label* target, int start, int end, double duration,
                    std::function<QString(int)> func) {
    // A text that is not a whole number counts as 0.
    const int from = start == -1 ? target->Text().toInt() : start;
    Toolkit::Sequence(target).Tween(from, end, duration, [target, func = std::move(func)](double value) {
        target->SetText(func ? func(qRound(value)) : QString::number(qRound(value)));
    });
}

void MoveToTarget(QQuickItem* item, QPointF target, double speed) {
    QRandomGenerator& random = Toolkit::Random();
    const QPointF start = item->position();
    // Up to 200 to either side and up to 100 down: a draw of 1.5 gives 0.5 * 200 = 100 to the
    // right.
    const QPointF middle = start + QPointF{(random.bounded(2.0) - 1) * flightSwing.width(),
                                           random.bounded(flightSwing.height())};
    // The item needs a parent here. Half its size is taken off because a position is the top left
    // corner: a 40 x 20 item bound for (100, 100) ends at (80, 90).
    const QPointF end = item->parentItem()->mapFromScene(target) - item->boundingRect().center();

    const QPointer flying = item;
    const auto place = [=](double progress) {
        if (flying)
            flying->setPosition(FlightAt(start, middle, end, progress));
    };
    // Linear, because FlightAt already slows down at both ends.
    Toolkit::Sequence(Toolkit::Process())
        .Tween(0, 1, flightSeconds * speed, place, QEasingCurve::Linear)
        .Call([flying] { Toolkit::Destroy(flying); });
}

bool IfTouchUI() {
    if (!Toolkit::Stage::Ins)
        return false;
    const QQuickWindow& window = Toolkit::Stage::Ins->Window();
    return HasElementAt(window.contentItem(), window.mapFromGlobal(QCursor::pos()));
}

} // namespace UI::Utils
