/*
 * Scrolls the page for a short time when an item on it gains the focus, one step per frame.
 */
#include "framework/ui/focus/ScrollFocusItem.h"

#include "framework/ui/fit/ScreenFit.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/ScrollView.h"

using namespace Toolkit;

static const QmlType<ScrollFocusItem> qmlType("ScrollFocusItem");

void ScrollFocusItem::OnFocused() {
    FocusItem::OnFocused();
    const auto view = ScrollView::Around(Item());
    if (!view)
        return;

    const QQuickItem* contentRect = view->Content();
    // At a depth of 900 in a game area 1080 high, the target is 900 - 540 = 360; at 300 the
    // default edge of 320 leaves the page alone.
    const double depth = Tessel::Focus::FromWorld(contentRect, Rect().center()).y();
    if (std::abs(depth) > closeContentEdge)
        Glide(depth - UI::ScreenFit::Ins->GameArea->height() / 2, 0);
}

void ScrollFocusItem::Glide(double targetY, double timer) {
    const auto view = ScrollView::Around(Item());
    const bool isMove = view && view->Approach({view->Window().x(), targetY}, 0.1);
    timer += FrameLoop::Delta();
    // Losing the focus ends the chain.
    if (isMove && timer < updateTime)
        NextFrame({WhileFocused(), [=, this] { Glide(targetY, timer); }});
}
