/*
 * Holds the keys whenever a root appears, so that its items can register first.
 */
#include "framework/ui/focus/FocusRoot.h"

#include "framework/ui/focus/FocusManager.h"

namespace Tessel::Focus {

static const Toolkit::QmlType<FocusRoot> qmlType("FocusRoot");

void FocusRoot::OnEnable() {
    if (FocusManager::IsOn())
        FocusManager::Ins->HoldKeys();
}

} // namespace Tessel::Focus
