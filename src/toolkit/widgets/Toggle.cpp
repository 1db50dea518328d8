/*
 * Keeps a button's on state and lets its group switch off the previous toggle.
 */
#include "toolkit/widgets/Toggle.h"

#include "toolkit/widgets/ToggleGroup.h"

namespace Toolkit {

static const QmlType<Toggle> qmlType("ToggleBase");

void Toggle::Awake() {
    Button::Awake();
    if (_group)
        _group->Join(this);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn)
        return;
    // The old toggle announces its change first; this one is still off then, so SetAllOff cannot
    // find it.
    if (on && _group)
        _group->SetAllOff();

    _isOn = on;
    emit isOnChanged();
    onValueChanged(on);
}

void Toggle::OnPointerClick() {
    SetOn(_group || !_isOn);
    Button::OnPointerClick();
}

} // namespace Toolkit
