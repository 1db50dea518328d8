/*
 * Hands the click to the menu stack, which refuses to close its last group.
 */
#include "framework/ui/stack/MenuBackBtn.h"

#include "framework/ui/stack/MenuStack.h"

namespace UI {

static const Toolkit::QmlType<MenuBackBtn> qmlType("MenuBackBtn");

void MenuBackBtn::OnPointerClick() {
    MenuStack::Ins->Back(destroy);
}

} // namespace UI
