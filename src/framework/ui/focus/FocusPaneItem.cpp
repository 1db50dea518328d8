#include "framework/ui/focus/FocusPaneItem.h"

namespace Tessel::Focus {

static const Toolkit::QmlType<FocusPaneItem> qmlType("FocusPaneItem");

bool FocusPaneItem::IsActive() const {
    return FocusControlItem::IsActive() && View().Scrolls(Qt::Vertical) && !HoldsActiveItem();
}

FocusItem* FocusPaneItem::Get(FocusDirType dir, const FocusItems& candidates) {
    // Less than a whole page, so that the eye finds its line again.
    const QRectF before = View().Window();
    View().Approach(before.topLeft() + QPointF(0, UnitVector(dir).y() * before.height() * 0.7), 1);
    return View().Window() != before ? this : FocusControlItem::Get(dir, candidates);
}

} // namespace Tessel::Focus
