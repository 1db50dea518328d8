#include "toolkit/widgets/Button.h"

#include <QQmlContext>
#include <QQmlInfo>

namespace Toolkit {

static const QmlType<Button> qmlType("ButtonBase");

void Button::Awake() {
    if (_handler.isEmpty())
        return;

    _receiver = _target ? _target : qmlContext(this)->contextObject();
    const QMetaObject* type = _receiver ? _receiver->metaObject() : &QObject::staticMetaObject;
    _method = type->method(type->indexOfMethod(qPrintable(_handler + "()")));
    if (!_method.isValid())
        qmlWarning(this) << type->className() << " has no handler " << _handler;
}

void Button::OnPointerClick() {
    onClick();
    if (_receiver && _method.isValid())
        _method.invoke(_receiver, Qt::DirectConnection);
}

} // namespace Toolkit
