#pragma once

#include "toolkit/Node.h"

#include <QQmlParserStatus>

namespace Toolkit {

/// Behaviour added to the item in whose braces it is written. It draws nothing and takes no room:
///
///     Label { TimeLabel {} }
class Component : public QObject, public QQmlParserStatus, public Behaviour {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;

    QQuickItem* Item() const { return qobject_cast<QQuickItem*>(parent()); }

    /// Adds a component from C++ rather than from a template.
    template <class T>
    static T* AddTo(QQuickItem* item) {
        T* component = new T;
        component->setParent(item);
        static_cast<Component*>(component)->componentComplete();
        return component;
    }

protected:
    void classBegin() override {}
    void componentComplete() override;
};

} // namespace Toolkit
