/*
 * A component wakes on the item that is its parent; without one it never wakes.
 */
#include "toolkit/Component.h"

#include <QQmlInfo>

namespace Toolkit {

void Component::componentComplete() {
    if (Item())
        Wake(this, Item());
    else
        qmlWarning(this) << "a component must be written inside an item";
}

} // namespace Toolkit
