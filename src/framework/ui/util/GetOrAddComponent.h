#pragma once

#include "toolkit/Component.h"
#include "toolkit/Node.h"

/// The item's component of type `T`, added when it has none.
template <class T>
T* GetOrAddComponent(QQuickItem* item) {
    T* component = Toolkit::GetComponent<T>(item);
    return component ? component : Toolkit::Component::AddTo<T>(item);
}
