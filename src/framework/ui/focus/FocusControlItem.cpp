#include "framework/ui/focus/FocusControlItem.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/ScrollView.h"

namespace Tessel::Focus {

static const Toolkit::QmlType<FocusControlItem> qmlType("FocusControlItem");

namespace {

using Toolkit::ScrollView;

/// Controls that overlap by no more than this, as one that is drawn enlarged may, count as side by side.
constexpr double slack = 12;
constexpr double scrollRate = 8;
/// How far inside the lower right corner the fingertip rests.
constexpr QPointF fingerInset{26, 20};

Qt::Orientation AxisOf(FocusDirType dir) {
    return UnitVector(dir).x() != 0 ? Qt::Horizontal : Qt::Vertical;
}

/// The item's rectangle with the world turned so that `dir` points right.
QRectF Facing(FocusDirType dir, const FocusItem* item) {
    const QPointF way = UnitVector(dir);
    return QTransform(way.x(), -way.y(), way.y(), way.x(), 0, 0).mapRect(item->Rect());
}

bool AreInLine(const QRectF& from, const QRectF& to) {
    return to.top() < from.bottom() - slack && to.bottom() > from.top() + slack;
}

bool LiesAhead(const QRectF& from, const QRectF& to) {
    if (to.left() >= from.right() - slack)
        return true;
    // A button on a clickable row is reached along the axis on which it is further from the middle.
    const QPointF way = to.center() - from.center();
    return AreInLine(from, to) && way.x() > std::abs(way.y());
}

/// A view is walked to its end before it is left, and entered only at an item that shows.
void RespectScrollViews(FocusItems& items, const QQuickItem* from, Qt::Orientation axis) {
    for (auto own = ScrollView::Around(from); own; own = ScrollView::Around(own->Item())) {
        const auto outside = [&own](FocusItem* item) { return !own->Content()->isAncestorOf(item->Item()); };
        if (own->Scrolls(axis) && !std::ranges::all_of(items, outside))
            items.removeIf(outside);
    }
    items.removeIf([from, axis](FocusItem* item) {
        const auto view = ScrollView::Around(item->Item());
        if (!view || (view->Content()->isAncestorOf(from) && view->Scrolls(axis)))
            return false;
        return !WorldRect(view->Item()).intersects(item->Rect());
    });
}

/// The shortest way from edge to edge.
double Gap(const QRectF& from, const QRectF& to) {
    return std::hypot(std::max(0.0, to.left() - from.right()),
                      std::max({0.0, to.top() - from.bottom(), from.top() - to.bottom()}));
}

/// Keeps the item with the nearest edge and those level with it.
void KeepNearest(FocusItems& items, const QRectF& from, FocusDirType dir) {
    if (items.isEmpty())
        return;
    const auto offLine = [&](const FocusItem* item) { return !AreInLine(from, Facing(dir, item)); };
    // Sideways, the focus stays in its row for as long as the row goes on.
    if (AxisOf(dir) == Qt::Horizontal && !std::ranges::all_of(items, offLine))
        items.removeIf(offLine);

    const FocusItem* nearest =
        std::ranges::min(items, {}, [&](const FocusItem* item) { return Gap(from, Facing(dir, item)); });
    const double end = Facing(dir, nearest).right() - slack;
    items.removeIf([&](const FocusItem* item) {
        return item != nearest && (Facing(dir, item).left() >= end || (offLine(item) && !offLine(nearest)));
    });
}

} // namespace

FocusControlItem::FocusControlItem() {
    // At 100 units, being 45 degrees off course costs as much as being 3 units further; at 500, as 85.
    DisWeight = 100;
    AngleWeight = 0.1;
    Dot = 0;
}

FocusItem* FocusControlItem::Seek(FocusDirType dir, const FocusItems& candidates) {
    const QRectF from = Facing(dir, this);
    FocusItems ahead = candidates;
    ahead.removeIf([&](const FocusItem* item) {
        return item == this || !item->IsActive() || !LiesAhead(from, Facing(dir, item));
    });
    RespectScrollViews(ahead, Item(), AxisOf(dir));
    KeepNearest(ahead, from, dir);
    return FocusItem::Seek(dir, ahead);
}

bool FocusControlItem::HoldsActiveItem() const {
    return std::ranges::any_of(Toolkit::GetComponentsInChildren<FocusItem>(Item()), [this](FocusItem* item) {
        return item->Item() != Item() && item->IsActive();
    });
}

void FocusControlItem::OnFocused() {
    FocusItem::OnFocused();
    GlideIntoView();
}

void FocusControlItem::GlideIntoView() {
    // To the middle of the view, so that the player sees what comes next and a list has made it.
    bool moving = false;
    for (auto view = ScrollView::Around(Item()); view; view = ScrollView::Around(view->Item())) {
        QRectF window = view->Window();
        window.moveCenter(FromWorld(view->Content(), Rect().center()));
        moving |= view->Approach(window.topLeft(), Toolkit::FrameLoop::Delta() * scrollRate);
    }
    if (moving)
        Toolkit::NextFrame({WhileFocused(), [this] { GlideIntoView(); }});
}

QPointF FocusControlItem::GetFocusPos(bool ignorePos) const {
    if (ignorePos || (ForceFocusPos && ForceFocusPos->isVisible()))
        return FocusItem::GetFocusPos(ignorePos);
    return Rect().bottomRight() - fingerInset + OffsetPos;
}

} // namespace Tessel::Focus
