/*
 * Finds the toggle that is on by asking its members, holding no separate record of it.
 */
#include "toolkit/widgets/ToggleGroup.h"

#include "toolkit/widgets/Toggle.h"

namespace Toolkit {

static const QmlType<ToggleGroup> qmlType("ToggleGroup");

void ToggleGroup::Join(Toggle* toggle) {
    _toggles.append(toggle);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : _toggles) {
        // A toggle destroyed since it joined leaves a null entry.
        if (toggle && toggle->IsOn())
            return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllOff() {
    if (Toggle* active = ActiveToggle())
        active->SetOn(false);
}

} // namespace Toolkit
