/*
 * Resolves a handler's name to a method once, in Awake, and invokes that method on later clicks
 * after the `onClick` listeners.
 */
#include "toolkit/widgets/Button.h"

#include <QQmlInfo>

namespace Toolkit {

static const QmlType<Button> qmlType("ButtonBase");

void Button::Awake() {
    if (_handler.isEmpty())
        return;

    const auto takes = [this](QObject* candidate) {
        const QMetaObject* type = candidate->metaObject();
        _receiver = candidate;
        // With the handler `open` this is `open()`, or `open(QString)` with an argument; a failed
        // lookup gives an invalid method.
        const QString signature = _handler + (_argument.isNull() ? "()" : "(QString)");
        _method = type->method(type->indexOfMethod(qPrintable(signature)));
        return _method.isValid();
    };
    if (_target) {
        takes(_target);
    } else {
        for (QQuickItem* above = parentItem(); above && !takes(above);)
            above = above->parentItem();
    }
    if (!_method.isValid())
        qmlWarning(this) << "finds no handler " << _handler;
}

void Button::OnPointerClick() {
    onClick();
    // A listener may have destroyed the receiver, which makes the QPointer null.
    if (!_receiver || !_method.isValid())
        return;
    if (_argument.isNull())
        _method.invoke(_receiver, Qt::DirectConnection);
    else
        _method.invoke(_receiver, Qt::DirectConnection, Q_ARG(QString, _argument));
}

} // namespace Toolkit
