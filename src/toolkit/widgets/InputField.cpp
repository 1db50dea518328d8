/*
 * Gives the editor active focus on a click, then asks for the on-screen keyboard.
 */
#include "toolkit/widgets/InputField.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace Toolkit {

static const QmlType<InputField> qmlType("InputBase");

void InputField::OnPointerClick() {
    _editor->forceActiveFocus();
    QGuiApplication::inputMethod()->show();
}

} // namespace Toolkit
