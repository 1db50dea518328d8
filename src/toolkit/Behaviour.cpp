#include "toolkit/Behaviour.h"

#include "toolkit/Guard.h"

#include <QMetaProperty>
#include <QQmlInfo>
#include <QQuickItem>
#include <QQuickWindow>

namespace Toolkit {

namespace {

/// Qt reports a required reference that a template left out only after everything has been woken.
bool HasItsReferences(const QObject* self) {
    const QMetaObject* type = self->metaObject();
    for (int i = 0; i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (property.isRequired() && property.read(self).isNull()) {
            qmlWarning(self) << "lacks its reference " << property.name();
            return false;
        }
    }
    return true;
}

} // namespace

void Behaviour::Wake(QObject* self, QQuickItem* item) {
    if (!HasItsReferences(self))
        return;
    Guard([this] { Awake(); });

    // An item still signals while Qt's destructors take it apart; by then ours have already run.
    const auto follow = [this, item, whole = Owner(_existence)] {
        if (whole.Alive())
            Follow(item);
    };
    QObject::connect(item, &QQuickItem::visibleChanged, self, follow);
    QObject::connect(item, &QQuickItem::windowChanged, self, follow);
    Follow(item);
}

void Behaviour::Follow(const QQuickItem* item) {
    const bool enabled = item->isVisible() && item->window();
    if (enabled == _enabled)
        return;

    _enabled = enabled;
    if (!enabled)
        _whileEnabled.End();
    Guard([this, enabled] { enabled ? OnEnable() : OnDisable(); });
}

} // namespace Toolkit
