import QtQuick
import Xiangqi

// What every button shares, whatever it looks like.
ButtonBase {
    id: button

    // What a screen reader calls it.
    property string caption
    readonly property alias focusItem: remote

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.onPressAction: click()

    AutoAudioBtn {}
    FocusControlItem { id: remote }
}
