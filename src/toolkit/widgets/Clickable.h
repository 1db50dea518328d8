#pragma once

#include "toolkit/Node.h"

namespace Toolkit {

/// A node or component that wants to know when its item is clicked.
class IPointerClickHandler {
public:
    virtual void OnPointerClick() = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// Tells every click handler of the item, be the click a touch, a mouse button or the remote's key.
/// A disabled item hears nothing.
void DeliverClick(QQuickItem* item);

/// An item that takes the pointer, so that nothing beneath it does, and turns a press and release
/// into a click. A list may take the pointer away to scroll.
class Clickable : public Node {
    Q_OBJECT
    Q_PROPERTY(bool pressed MEMBER _pressed NOTIFY pointerChanged)
    Q_PROPERTY(bool hovered MEMBER _hovered NOTIFY pointerChanged)

public:
    Clickable();

signals:
    void pointerChanged();

private:
    void mousePressEvent(QMouseEvent*) override { Set(_pressed, true); }
    void mouseMoveEvent(QMouseEvent* event) override { Set(_pressed, contains(event->position())); }
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { Set(_pressed, false); }
    void hoverEnterEvent(QHoverEvent*) override { Set(_hovered, true); }
    void hoverLeaveEvent(QHoverEvent*) override { Set(_hovered, false); }

    void Set(bool& state, bool value);

    bool _pressed = false;
    bool _hovered = false;
};

} // namespace Toolkit
