#include "framework/ui/stack/MenuStack.h"

#include "toolkit/Log.h"

namespace UI {

static const Toolkit::QmlType<MenuStack> qmlType("MenuStack");

void MenuStack::Back(bool destroy) {
    if (Groups().size() > 1)
        UIMod::Back(destroy);
    else
        Toolkit::Log::Error("没有任何界面可以回退");
}

} // namespace UI
