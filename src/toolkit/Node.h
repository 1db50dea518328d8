#pragma once

#include "toolkit/Behaviour.h"
#include "toolkit/QmlType.h"

#include <QQuickItem>

#include <vector>

namespace Toolkit {

/// An item of a template with C++ behind it: a screen, a widget, a control.
class Node : public QQuickItem, public Behaviour {
    Q_OBJECT

public:
    using QQuickItem::QQuickItem;

protected:
    void componentComplete() override;
};

/// The item itself if it is a `T`, then those of its components that are.
template <class T>
std::vector<T*> GetComponents(QQuickItem* item) {
    std::vector<T*> found;
    if (T* self = dynamic_cast<T*>(item))
        found.push_back(self);
    for (QObject* child : item->children()) {
        T* component = dynamic_cast<T*>(child);
        if (component && !qobject_cast<QQuickItem*>(child))
            found.push_back(component);
    }
    return found;
}

template <class T>
T* GetComponent(QQuickItem* item) {
    const std::vector<T*> found = GetComponents<T>(item);
    return found.empty() ? nullptr : found.front();
}

/// Those of the item, then those of its descendants, depth first. Hidden ones count too.
template <class T>
std::vector<T*> GetComponentsInChildren(QQuickItem* item) {
    std::vector<T*> found = GetComponents<T>(item);
    for (QQuickItem* child : item->childItems()) {
        const std::vector<T*> below = GetComponentsInChildren<T>(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

/// The nearest one, starting with the item's own.
template <class T>
T* GetComponentInParent(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (T* component = GetComponent<T>(item))
            return component;
    }
    return nullptr;
}

/// Shows or hides an item that a template may leave out.
void SetActive(QQuickItem* item, bool active);
void SetActive(const QList<QQuickItem*>& items, bool active);

/// Makes `item` cover its parent, now and whenever the parent is resized.
void FillParent(QQuickItem* item);

/// Takes the item out of the tree and ends all work owned in it at once, but frees it only at the end
/// of the frame, so that a dialog can close itself and go on running.
void Destroy(QQuickItem* item);
/// Whether the item only waits to be freed.
bool IsDestroyed(const QQuickItem* item);

} // namespace Toolkit
