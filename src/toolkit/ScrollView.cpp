/*
 * Handles a scrolling view through its Qt properties, read and set by name. `Around` finds the
 * view by walking up the item tree; `Approach` clamps its target to `Range` before it writes the
 * new position.
 */
#include "toolkit/ScrollView.h"

namespace Toolkit {

std::optional<ScrollView> ScrollView::Around(const QQuickItem* item) {
    for (; item && item->parentItem(); item = item->parentItem()) {
        const ScrollView view(item->parentItem());
        // Comparing with the content item leaves out what sits on the view without scrolling, such
        // as a scroll bar.
        if (view._view->inherits("QQuickFlickable") && view.Content() == item)
            return view;
    }
    return {};
}

QQuickItem* ScrollView::Content() const {
    return _view->property("contentItem").value<QQuickItem*>();
}

QRectF ScrollView::Window() const {
    // The content moves against the scrolling: when it lies at y = -30, the window starts at 30.
    return {-Content()->position(), _view->size()};
}

bool ScrollView::Scrolls(Qt::Orientation axis) const {
    return (axis == Qt::Horizontal ? Range().width() : Range().height()) >= 1;
}

bool ScrollView::Approach(QPointF target, double fraction) const {
    const QRectF range = Range();
    const QPointF from = Window().topLeft();
    target = {Scrolls(Qt::Horizontal) ? std::clamp(target.x(), range.left(), range.right()) : from.x(),
              Scrolls(Qt::Vertical) ? std::clamp(target.y(), range.top(), range.bottom()) : from.y()};

    // Steps by a fraction would never quite arrive, so the last unit is jumped. From 0 to 100 at
    // 0.25 they go to 25, then 43.75.
    const bool arrives = fraction >= 1 || (target - from).manhattanLength() < 1;
    const QPointF to = arrives ? target : from + (target - from) * fraction;
    _view->setProperty("contentX", to.x());
    _view->setProperty("contentY", to.y());
    return !arrives;
}

QRectF ScrollView::Range() const {
    const QRectF content(Number("originX"), Number("originY"), Content()->width(), Content()->height());
    const QRectF whole = content + QMarginsF(Number("leftMargin"), Number("topMargin"), Number("rightMargin"),
                                             Number("bottomMargin"));
    // Content 500 high in a view of 200, without margins, gives corners from 0 to 300. Smaller
    // content gives a size of zero rather than a negative one, which `std::clamp` could not take.
    return {whole.topLeft(), (whole.size() - _view->size()).expandedTo({0, 0})};
}

} // namespace Toolkit
