/*
 * Wakes nodes when their template is complete, and shows, stretches and destroys items.
 */
#include "toolkit/Node.h"

#include "toolkit/FrameLoop.h"

#include <QQmlProperty>

namespace Toolkit {

void Node::componentComplete() {
    QQuickItem::componentComplete();
    Wake(this, this);
}

void SetActive(QQuickItem* item, bool active) {
    if (item)
        item->setVisible(active);
}

void SetActive(const QList<QQuickItem*>& items, bool active) {
    for (QQuickItem* item : items)
        SetActive(item, active);
}

void FillParent(QQuickItem* item) {
    QQmlProperty::write(item, "anchors.fill", QVariant::fromValue(item->parentItem()));
}

void Destroy(QQuickItem* item) {
    if (!item)
        return;

    // Hiding comes first, so that enabled behaviours get their OnDisable while still in the tree;
    // work they begin there is ended by the next step.
    item->setVisible(false);
    for (Behaviour* behaviour : GetComponentsInChildren<Behaviour>(item))
        behaviour->EndOwnedWork();
    // IsDestroyed knows a destroyed item by the lack of both parents, so both must go.
    item->setParentItem(nullptr);
    item->setParent(nullptr);
    FrameLoop::FreeLater(item);
}

bool IsDestroyed(const QQuickItem* item) {
    return !item->parentItem() && !item->parent();
}

} // namespace Toolkit
