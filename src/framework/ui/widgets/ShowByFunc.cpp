#include "framework/ui/widgets/ShowByFunc.h"

#include "toolkit/Log.h"

#include <QMetaMethod>

namespace UI {

static const Toolkit::QmlType<ShowByFunc> qmlType("ShowByFunc");

void ShowByFunc::Awake() {
    if (!InvokeTarget || FuncName.isEmpty())
        return;

    const QMetaObject* type = InvokeTarget->metaObject();
    // Qt adds a suffix to the class of an object that a template has given more properties.
    const QString typeName = QString(type->className()).section("_QML", 0, 0);
    const QMetaMethod query = type->method(type->indexOfMethod(qPrintable(FuncName + "()")));
    if (!query.isValid())
        return Toolkit::Log::Error("ShowByFunc: {0}.{1} not found!", typeName, FuncName);
    if (query.returnType() != QMetaType::Bool)
        return Toolkit::Log::Error("ShowByFunc: {0}.{1} should return bool!", typeName, FuncName);

    bool answer = false;
    query.invoke(InvokeTarget, Qt::DirectConnection, Q_RETURN_ARG(bool, answer));
    Toolkit::SetActive(Targets.isEmpty() ? QList{Item()} : Targets, answer == Show);
}

} // namespace UI
