/*
 * Scrolls a view until a row lies within its window. `ComeIntoView` works out the target once, and
 * `Glide` approaches it every frame until it arrives or `IsCanMove` is cleared from outside.
 */
#include "framework/ui/focus/FocusScrollViewItem.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/ScrollView.h"

namespace Tessel::Focus {

static const Toolkit::QmlType<FocusScrollViewItem> qmlType("FocusScrollViewItem");
static const Toolkit::QmlType<FocusScrollViewFix> fixType("FocusScrollViewFix");

namespace {

constexpr double scrollRate = 8;

/// How far a window has to move along one axis to take in the row. The row's start comes first.
double OffsetToShow(double start, double end, double windowStart, double windowEnd) {
    // For a window from 100 to 300, a row from 280 to 340 gives 40, one from 60 to 120 gives -40,
    // and one inside gives 0.
    return start < windowStart ? start - windowStart : std::max(end - windowEnd, 0.0);
}

} // namespace

void FocusScrollViewItem::ComeIntoView() {
    const auto mView = Toolkit::ScrollView::Around(Item());
    if (!mView)
        return;

    QRectF row(Item()->position(), Item()->size());
    if (const auto* mViewFix = Toolkit::GetComponentInParent<FocusScrollViewFix>(Item()))
        row.translate(mViewFix->Item()->mapToItem(mView->Content(), {}));

    const QRectF window = mView->Window();
    const double offsetX = OffsetToShow(row.left(), row.right(), window.left(), window.right());
    const double offsetY = OffsetToShow(row.top(), row.bottom(), window.top(), window.bottom());
    targetPos = window.topLeft() + QPointF(offsetX, offsetY);
    IsCanMove = true;
    // Ends a glide still under way, or two would move the view in the same frame.
    _glide.End();
    Toolkit::EveryFrame({_glide, [this] { Glide(); }});
}

void FocusScrollViewItem::Glide() {
    const auto mView = Toolkit::ScrollView::Around(Item());
    IsCanMove = IsCanMove && mView && mView->Approach(targetPos, Toolkit::FrameLoop::Delta() * scrollRate);
    if (!IsCanMove)
        _glide.End();
}

} // namespace Tessel::Focus
