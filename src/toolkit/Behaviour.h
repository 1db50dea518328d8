#pragma once

#include "toolkit/Lifetime.h"

class QQuickItem;
class QObject;

namespace Toolkit {

/// The life of a piece of C++ in a template, shared by `Node` and `Component`.
class Behaviour : public Owning {
public:
    /// Whether its item is in the window, and it and all its ancestors are visible.
    bool IsActiveInHierarchy() const { return _enabled; }

protected:
    virtual ~Behaviour() = default;

    /// Once, when the template has set every property. Children wake before their parent.
    virtual void Awake() {}
    /// Whenever `IsActiveInHierarchy` changes. An item that Qt deletes outright gets no `OnDisable`.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// The owner of work that should stop at the next `OnDisable`.
    const Lifetime& WhileEnabled() const { return _whileEnabled; }

    /// Wakes the behaviour and makes it follow `item`'s visibility for as long as `self` lives.
    void Wake(QObject* self, QQuickItem* item);

private:
    void Follow(const QQuickItem* item);

    bool _enabled = false;
    Lifetime _whileEnabled;
    Lifetime _existence;
};

} // namespace Toolkit
