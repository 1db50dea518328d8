/*
 * Shows an item when the manager's state matches `_forRemote`. The connection made in `Awake`
 * outlasts disabling, so a hidden item still hears the switch that brings it back.
 */
#include "framework/ui/focus/FocusVisibility.h"

#include "framework/ui/focus/FocusManager.h"

namespace Tessel::Focus {

static const Toolkit::QmlType<DisableOnFocusable> disableType("DisableOnFocusable");
static const Toolkit::QmlType<EnableOnFocusable> enableType("EnableOnFocusable");

void FocusVisibility::Awake() {
    if (FocusManager::Ins)
        connect(FocusManager::Ins, &FocusManager::switched, this, &FocusVisibility::Apply);
}

void FocusVisibility::Apply() {
    Item()->setVisible(FocusManager::IsOn() == _forRemote);
}

} // namespace Tessel::Focus
