/*
 * Keeps the hand and the ring on the focused item by placing them anew late in each frame. SetData
 * swaps the item and restarts the job that runs Follow, which decides whether both are shown, has
 * PlaceRing fit the ring and then moves the hand. Targets come in world units and are converted
 * just before they are used.
 */
#include "framework/ui/focus/FocusFinger.h"

#include "toolkit/FrameLoop.h"

using namespace Tessel::Focus;

static const Toolkit::QmlType<FocusFinger> qmlType("FocusFingerBase");

void FocusFinger::SetData(FocusItem* item) {
    setVisible(true);
    _item = item;
    // Without this, each change of focus would add one more Follow to every frame.
    _following.End();
    Toolkit::EveryFrameLate({_following, [this] { Follow(); }});
}

void FocusFinger::SetPositionDir(QPointF position) {
    traContent->setPosition(FromWorld(traContent->parentItem(), position));
}

void FocusFinger::Follow() {
    constexpr double glideRate = 15;

    const bool wasShown = traContent->isVisible();
    traContent->setVisible(_item && _item->ShowsFocus());
    _ring->setVisible(traContent->isVisible());
    if (!traContent->isVisible())
        return;

    PlaceRing();
    const QPointF target = _item->GetFocusPos(false);
    const QPointF way = FromWorld(traContent->parentItem(), target) - traContent->position();
    // At 60 frames a second this is 15 / 60 = 0.25, a quarter of the remaining way per frame. From
    // 1/15 second a frame upwards it reaches 1, and the hand jumps instead of overshooting.
    const double fraction = Toolkit::FrameLoop::Delta() * glideRate;
    // A glide has to end, or the window would be drawn anew in every frame.
    if (wasShown && _item->UseLerpEffect && fraction < 1 && way.manhattanLength() > 0.5)
        traContent->setPosition(traContent->position() + way * fraction);
    else
        SetPositionDir(target);
}

void FocusFinger::PlaceRing() {
    const QRectF world = _item->Rect();
    const QRectF area(FromWorld(this, world.topLeft()), FromWorld(this, world.bottomRight()));
    _ring->setPosition(area.topLeft());
    _ring->setSize(area.size());
    if (std::exchange(_round, _item->Round) != _item->Round)
        emit roundChanged();
}
