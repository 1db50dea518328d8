import QtQuick
import QtQuick.Layouts
import Xiangqi

// The button of a level on the map: a round stone with the level's flag, and its name below. The remote
// reaches it through its slot, so it has no focus of its own.
ButtonBase {
    id: token

    property alias name: label
    property alias flag: flagImage

    anchors.horizontalCenter: parent.horizontalCenter
    width: 96
    height: 136
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: click()

    AutoAudioBtn {}

    Rectangle {
        id: stone
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        radius: 48
        color: token.enabled ? Theme.paperLight : Theme.greyLight
        border.width: 4
        border.color: token.enabled ? Theme.cinnabarDeep : Theme.grey

        Rectangle {
            anchors.fill: parent
            anchors.margins: 10
            radius: width / 2
            color: "transparent"
            border.width: Theme.stroke
            border.color: token.enabled ? Theme.rule : Theme.grey
        }
        ImageBase {
            id: flagImage
            anchors.centerIn: parent
            width: 56
            height: 56
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.ink
            opacity: token.pressed ? 0.2 : 0
        }
    }
    Label {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        y: stone.height + 4
        width: 160
        align: Text.AlignHCenter
        size: Theme.textSmall
        bold: true
        color: token.enabled ? Theme.ink : Theme.inkSoft
        mayShrink: true
    }
}
