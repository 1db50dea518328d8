/*
 * Follows press, move and release, and passes a click made inside the item to its handlers.
 */
#include "toolkit/widgets/Clickable.h"

#include "toolkit/Guard.h"

namespace Toolkit {

static const QmlType<Clickable> qmlType("Clickable");

void DeliverClick(QQuickItem* item) {
    if (!item->isEnabled())
        return;
    for (IPointerClickHandler* handler : GetComponents<IPointerClickHandler>(item))
        Guard([handler] { handler->OnPointerClick(); });
}

Clickable::Clickable() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void Clickable::mouseReleaseEvent(QMouseEvent* event) {
    // Judged before `_pressed` is reset, and against the release point, which may lie outside
    // although the last move was inside.
    const bool clicked = _pressed && contains(event->position());
    Set(_pressed, false);
    if (clicked)
        DeliverClick(this);
}

void Clickable::Set(bool& state, bool value) {
    if (std::exchange(state, value) != value)
        emit pointerChanged();
}

} // namespace Toolkit
