/*
 * Hides the item when there is no text, keeping the old text and look; otherwise sets both and
 * notifies bindings.
 */
#include "framework/ui/widgets/LoadingItem.h"

namespace UI {

static const Toolkit::QmlType<LoadingItem> qmlType("LoadingItemBase");

void LoadingItem::SetText(const std::optional<QString>& text, Look look) {
    setVisible(text.has_value());
    if (!text)
        return;
    Text->SetText(*text);
    _look = look;
    emit lookChanged();
}

} // namespace UI
