/*
 * Keeps the last group open when asked to go back, and readies new groups for the remote control.
 */
#include "framework/ui/stack/MenuStack.h"

#include "framework/ui/focus/FocusManager.h"
#include "toolkit/Log.h"

namespace UI {

static const Toolkit::QmlType<MenuStack> qmlType("MenuStack");

void MenuStack::Back(bool destroy) {
    // With two groups the top one closes; with one or none the call is only logged.
    if (Groups().size() > 1)
        UIMod::Back(destroy);
    else
        Toolkit::Log::Error("没有任何界面可以回退");
}

void MenuStack::OnUIGroupCreated(Lumo::UIGroup* uiGroup) {
    if (Tessel::Focus::FocusManager::IsOn())
        Toolkit::Component::AddTo<Tessel::Focus::FocusRoot>(uiGroup);
}

} // namespace UI
