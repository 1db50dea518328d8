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
        _method = type->method(type->indexOfMethod(qPrintable(_handler + "()")));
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
    if (_receiver && _method.isValid())
        _method.invoke(_receiver, Qt::DirectConnection);
}

} // namespace Toolkit
