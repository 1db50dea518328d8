#pragma once

#include "toolkit/Component.h"

#include <QQmlListProperty>

namespace UI {

/// Shows or hides items once, when they are made, by the answer of a `Q_INVOKABLE bool` method:
///
///     LinkButton { ShowByFunc { invokeTarget: board; funcName: "HasAccount" } }
class ShowByFunc : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QObject* invokeTarget MEMBER InvokeTarget)
    Q_PROPERTY(QString funcName MEMBER FuncName)
    Q_PROPERTY(bool show MEMBER Show)
    Q_PROPERTY(QQmlListProperty<QQuickItem> targets READ TargetList)

public:
    QObject* InvokeTarget = nullptr;
    QString FuncName;
    /// The answer for which the items show.
    bool Show = true;
    /// When there are none, the component's own item is meant.
    QList<QQuickItem*> Targets;

private:
    void Awake() override;

    QQmlListProperty<QQuickItem> TargetList() { return {this, &Targets}; }
};

} // namespace UI
