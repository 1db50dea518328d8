/*
 * Stores a label's text, signalling real changes alone, and ties an optional label's visibility to
 * whether it has text.
 */
#include "toolkit/widgets/Label.h"

namespace Toolkit {

static const QmlType<Label> qmlType("LabelBase");

void Label::SetText(const QString& text) {
    if (std::exchange(_text, text) != text)
        emit textChanged();
}

void ShowIfAny(Label* label, const QString& text) {
    if (!label)
        return;
    label->SetText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace Toolkit
