/*
 * Writes the text of a key into the enclosing label when the component awakes, and again when the
 * key changes after that.
 */
#include "framework/text/TextHelper.h"

#include "framework/text/LocalizedUtil.h"
#include "toolkit/widgets/Label.h"

namespace Lexa {

using Toolkit::Label;

static const Toolkit::QmlType<TextHelper> qmlType("TextHelper");

void TextHelper::SetKey(const QString& key) {
    // Stores the new key and stops if it equals the old one, so a repeated value causes no lookup
    // and no signal.
    if (std::exchange(Key, key) == key)
        return;
    // A key set before `Awake` is only stored; `Awake` then shows it.
    if (_awake)
        ShowText();
    emit keyChanged();
}

void TextHelper::DebugRecover() {
    if (auto* label = qobject_cast<Label*>(Item()); label && label->Text().isEmpty())
        label->SetText(OriginStringValue);
}

void TextHelper::DebugClean() {
    if (auto* label = qobject_cast<Label*>(Item()))
        label->SetText({});
}

void TextHelper::Awake() {
    _awake = true;
    ShowText();
}

void TextHelper::ShowText() {
    if (auto* label = qobject_cast<Label*>(Item()); label && !Key.isEmpty())
        label->SetText(LocalizedUtil::ToLocalized(Key));
}

} // namespace Lexa
