import QtQuick
import Xiangqi

// What every toggle shares, whatever it looks like.
ToggleBase {
    id: toggle

    // What a screen reader calls it.
    property string caption
    readonly property alias focusItem: remote

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Accessible.role: group ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.name: caption
    Accessible.checked: isOn
    Accessible.onPressAction: click()

    AutoAudioBtn {}
    FocusControlItem { id: remote }
}
