import QtQuick
import QtQuick.Layouts
import Xiangqi

// A row with a glyph, a text and a switch. All of the row takes the click.
BaseToggle {
    id: toggle

    property alias key: label.key
    property alias icon: glyph.name
    // Drawn in the track while it is on and off, so that colour is not the only sign.
    readonly property Item onMark: tick
    readonly property Item offMark: ring

    // The state that its screen gives it on opening is not a change to animate.
    property bool touched
    onPressedChanged: touched = touched || pressed

    caption: label.text
    implicitWidth: row.implicitWidth

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: Theme.gap

        Icon {
            id: glyph
            visible: name !== ""
            tint: toggle.enabled ? Theme.wood : Theme.grey
            Layout.preferredWidth: Theme.icon
            Layout.preferredHeight: Theme.icon
        }
        Label {
            id: label
            Layout.fillWidth: true
            color: toggle.enabled ? Theme.ink : Theme.grey
            Accessible.ignored: true
        }
        Rectangle {
            implicitWidth: 100
            implicitHeight: 52
            radius: height / 2
            rotation: Theme.seamless
            color: !toggle.enabled ? Theme.greyLight : toggle.isOn ? Theme.jade : Theme.rule
            border.width: Theme.stroke
            border.color: Qt.darker(color, 1.25)
            Behavior on color { enabled: toggle.touched || toggle.focusItem.focused; ColorAnimation { duration: Theme.quick } }

            Icon {
                id: tick
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                name: "check"
                tint: Theme.paperLight
            }
            Rectangle {
                id: ring
                x: 64
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                radius: 9
                color: "transparent"
                border.width: 3
                border.color: Theme.inkSoft
            }
            Rectangle {
                x: toggle.isOn ? parent.width - width - 5 : 5
                y: 5
                width: 42
                height: 42
                radius: 21
                color: toggle.pressed ? Theme.paperDeep : Theme.paperLight
                Behavior on x { enabled: toggle.touched || toggle.focusItem.focused; NumberAnimation { duration: Theme.quick } }
            }
        }
    }
}
