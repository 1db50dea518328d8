import QtQuick
import QtQuick.Layouts
import Xiangqi

// A box to tick and its text; in a group, a round one.
BaseToggle {
    id: toggle

    property alias key: label.key
    property alias text: label.text
    property alias size: label.size

    caption: text
    implicitWidth: Math.max(Theme.touch, row.implicitWidth)

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: Theme.gap

        Rectangle {
            implicitWidth: Theme.icon
            implicitHeight: Theme.icon
            radius: toggle.group ? width / 2 : 8
            color: !toggle.enabled ? Theme.greyLight : toggle.isOn ? Theme.cinnabar : Theme.paperLight
            border.width: 3
            border.color: !toggle.enabled ? Theme.grey : toggle.isOn ? Theme.cinnabarDeep : Theme.wood
            scale: toggle.pressed ? 0.9 : 1

            Icon {
                anchors.centerIn: parent
                width: 30
                name: "check"
                tint: toggle.enabled ? Theme.paperLight : Theme.grey
                visible: toggle.isOn
            }
        }
        Label {
            id: label
            Layout.fillWidth: true
            color: toggle.enabled ? Theme.ink : Theme.grey
            Accessible.ignored: true
        }
    }
}
