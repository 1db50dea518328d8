/*
 * Lets focus move the map and confirm tap a level. Gaining focus works out the scroll position
 * that suits the slot and starts a per-frame glide towards it; losing focus clears `isMove`, which
 * stops the glide. The slot's level point is looked up afresh each time, so a hidden or absent
 * point makes the slot inactive.
 */
#include "endgame/screens/MapPointFocusItem.h"

#include "endgame/screens/EndGameMapBoard.h"
#include "framework/ui/focus/FocusManager.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/widgets/Clickable.h"

namespace UI {

static const Toolkit::QmlType<MapPointFocusItem> qmlType("MapPointFocusItem");

EndGameMapPoint* MapPointFocusItem::Point() const {
    for (QQuickItem* child : Item()->childItems())
        if (auto* point = Toolkit::GetComponent<EndGameMapPoint>(child))
            return point->isVisible() ? point : nullptr;
    return nullptr;
}

bool MapPointFocusItem::IsActive() const {
    return Point() && FocusItem::IsActive();
}

void MapPointFocusItem::OnFocused() {
    FocusItem::OnFocused();
    auto* board = qobject_cast<EndGameMapBoard*>(mapRect);
    QQuickItem* group = Item()->parentItem();
    if (!board || !group)
        return;
    const int slotIndex = int(EndGameMapBoard::Slots(group).indexOf(Item()));
    targetY =
        board->ViewTargetFor(group, Item(), EndGameMapBoard::FocusOffset(group->objectName(), slotIndex));
    // Focusing again during a glide only changes `targetY`; a second callback would double the
    // speed.
    if (!std::exchange(isMove, true))
        Toolkit::EveryFrame({WhileFocused(), [this] { Glide(); }});
}

void MapPointFocusItem::Glide() {
    auto* board = qobject_cast<EndGameMapBoard*>(mapRect);
    if (!isMove || !board)
        return;
    QQuickItem* view = board->MapView();
    const double y = view->property("contentY").toDouble();
    // Covers a tenth of what is left each frame: with 100 to go it moves 10, then 9, then 8.1,
    // slowing as it nears the target.
    view->setProperty("contentY", y + (targetY - y) * 0.1);
}

void MapPointFocusItem::OnLostFocuse() {
    isMove = false;
    FocusItem::OnLostFocuse();
}

void MapPointFocusItem::DoPointerClick() {
    EndGameMapPoint* point = Point();
    if (!point || !IsShowEffect || !Tessel::Focus::FocusManager::Ins->ClickEnable)
        return;
    HoldFirst();
    // A disabled button marks a locked level, which answers with its own notice instead of a
    // click.
    if (point->Button()->isEnabled())
        Toolkit::DeliverClick(point->Button());
    else
        point->TellLocked();
    Tessel::Focus::FocusManager::Ins->CanUpdate = true;
}

} // namespace UI
