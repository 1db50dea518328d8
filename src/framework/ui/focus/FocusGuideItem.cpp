/*
 * Raises OnGetFocus while clicks are off, the case in which the base's OnFocused leaves it out.
 */
#include "framework/ui/focus/FocusGuideItem.h"

#include "framework/ui/focus/FocusManager.h"

namespace Tessel::Focus {

static const Toolkit::QmlType<FocusGuideItem> qmlType("FocusGuideItem");

void FocusGuideItem::OnFocused() {
    if (!FocusManager::Ins->ClickEnable)
        OnGetFocus();
    FocusItem::OnFocused();
}

} // namespace Tessel::Focus
