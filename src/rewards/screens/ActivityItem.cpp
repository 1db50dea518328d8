/*
 * Shows one activity's picture and sorts a press into a tap or a drag. The press records where it
 * began, a move beyond the threshold hands the movement to the notice, and the release either ends
 * the drag or delivers a click. A click leads to GoToMenu, which opens a notice, the shop or a
 * screen by name, as the activity's GotoType says.
 */
#include "rewards/screens/ActivityItem.h"

#include "rewards/screens/ActivityNoticeDialog.h"
#include "rewards/screens/ActivityScreens.h"
#include "rewards/screens/Notice.h"
#include "shop/screens/ShopBoard.h"
#include "toolkit/Log.h"
#include "toolkit/QmlType.h"

#include <QMouseEvent>

namespace UI {

using GameClient::GoToType;

static const Toolkit::QmlType<ActivityItem> qmlType("ActivityItem");

namespace {

/// How far a press moves before it is a drag rather than a tap.
constexpr double DragThreshold = 16;

} // namespace

ActivityItem::ActivityItem() {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ActivityItem::SetData(GameClient::ActivityInfo* shown) {
    activity = shown;
    className = shown->GotoViewName.value_or("");
    // The title is readable from here on, so it is announced without waiting for the picture,
    // which brings a signal of its own.
    emit shownChanged();
    shown->LoadTexture({this, [this](const std::optional<Toolkit::Sprite>& picture) {
                            if (!picture || !bg)
                                return;
                            bg->SetSprite(*picture);
                            _hasPicture = true;
                            emit shownChanged();
                        }});
}

void ActivityItem::GoToMenu() {
    if (!activity)
        return;
    switch (activity->GotoType) {
    case GoToType::GotoContent:
        ActivityNoticeDialog::Show(activity->Title.value_or(""), activity->Content.value_or(""));
        break;
    case GoToType::GotoDialog:
        if (className.trimmed().isEmpty())
            Toolkit::Log::Error("跳转界面为空");
        else if (className.trimmed() == "ShopBoard")
            // The board opens its first tab for a number that names none.
            ShopBoard::Show(activity->GetGotoViewArgs().trimmed().toInt());
        else
            ActivityScreens::Open(className);
        break;
    case GoToType::None:
        break;
    }
}

void ActivityItem::OnPointerClick() {
    // Without a notice there is nothing to drag, so the click counts.
    if (!notice || !notice->IsDragging())
        GoToMenu();
}

void ActivityItem::mousePressEvent(QMouseEvent* event) {
    _pressX = _lastX = event->position().x();
    _dragging = false;
}

void ActivityItem::mouseMoveEvent(QMouseEvent* event) {
    const double x = event->position().x();
    // Pressed at 100, a move to 116 is still a tap and a move to 117 starts the drag.
    if (!_dragging && std::abs(x - _pressX) > DragThreshold && notice) {
        _dragging = true;
        notice->BeginDrag();
        // The first step runs from the press point: pressed at 100 and first past the threshold at
        // 120, it covers the whole 20, not just the part beyond 16.
        _lastX = _pressX;
    }
    if (_dragging) {
        // The page moves under the pointer, so its own coordinates would move too.
        const double moved = mapToItem(notice, {x, 0}).x() - mapToItem(notice, {_lastX, 0}).x();
        notice->Drag(moved);
        _lastX = x;
    }
}

void ActivityItem::mouseReleaseEvent(QMouseEvent* event) {
    if (_dragging)
        EndDrag();
    else if (contains(event->position()))
        Toolkit::DeliverClick(this);
}

// A grab can be lost without a release, and the notice must still hear that the drag is over.
void ActivityItem::mouseUngrabEvent() {
    if (_dragging)
        EndDrag();
}

void ActivityItem::EndDrag() {
    // With the flag cleared, an ungrab that follows a release does not end the same drag twice.
    _dragging = false;
    if (notice)
        notice->EndDrag();
}

} // namespace UI
