/*
 * Lays the item over the safe area, taking each chosen side from the game area instead. Without a
 * safe area it covers the whole game area. This is repeated on enabling, a frame later, after a
 * screen fit and when the item's own size changes.
 */
#include "framework/ui/fit/FullScreen.h"

#include "framework/ui/fit/ScreenFit.h"
#include "toolkit/FrameLoop.h"

namespace UI {

static const Toolkit::QmlType<FullScreen> qmlType("FullScreen");

void FullScreen::Awake() {
    // Cover sets the size itself and so leads back here; this ends because an unchanged size
    // raises no signal.
    connect(Item(), &QQuickItem::widthChanged, this, &FullScreen::Cover);
    connect(Item(), &QQuickItem::heightChanged, this, &FullScreen::Cover);
}

void FullScreen::OnEnable() {
    Cover();
    // Again once the screen around the item has been given its size.
    Toolkit::NextFrame({WhileEnabled(), [this] { Cover(); }});
    ScreenFit::OnViewSizeChange.Add({WhileEnabled(), [this] { Cover(); }});
}

void FullScreen::Cover() {
    const ScreenFit* fit = ScreenFit::Ins;
    if (!fit || !IsActiveInHierarchy() || !Item()->parentItem())
        return;

    QRectF area = fit->GameArea->boundingRect();
    if (fit->SafeArea) {
        const QRectF safe = fit->SafeArea->mapRectToItem(fit->GameArea, fit->SafeArea->boundingRect());
        // With only ExtendToTop set, a game area 1280 high and a safe area from 60 to 1240, the
        // item runs from 0 to 1240.
        area.setCoords((ExtendToLeft ? area : safe).left(), (ExtendToTop ? area : safe).top(),
                       (ExtendToRight ? area : safe).right(), (ExtendToBottom ? area : safe).bottom());
    }
    const QRectF place = fit->GameArea->mapRectToItem(Item()->parentItem(), area);
    Item()->setPosition(place.topLeft());
    Item()->setSize(place.size());
}

} // namespace UI
