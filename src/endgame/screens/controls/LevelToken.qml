import QtQuick
import Xiangqi

// The button of a level on the map, with the level's name below it: a stone that carries the level's
// flag, or on a coloured map a milestone that is the flag itself. The remote reaches it through its
// slot, so it has no focus of its own.
ButtonBase {
    id: token

    property alias name: label
    property alias flag: flagImage
    property bool milestone

    anchors.horizontalCenter: parent.horizontalCenter
    width: 100
    height: 120

    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: click()

    AutoAudioBtn {}

    Picture {
        id: stone
        visible: !token.milestone
        anchors.horizontalCenter: parent.horizontalCenter
        width: 88
        height: 88
        source: "EndGameMap/point"
        grey: !token.enabled
    }
    // Over the stone, or in its place.
    ImageBase {
        id: flagImage
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: token.milestone ? stone.bottom : stone.verticalCenter
        anchors.bottomMargin: token.milestone ? 0 : -6
        width: token.milestone ? 66 : 54
        height: token.milestone ? 88 : 72
        fillMode: ImageBase.Fit
        opacity: token.pressed ? 0.7 : 1
        grey: !token.enabled
    }
    // A level still ahead is locked.
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: stone.verticalCenter
        width: 44
        height: 44
        visible: !token.enabled
        source: "Book/EndGame/EndGame/lock"
    }
    // The name on a slip of paper, which keeps it readable over the trees of the map.
    Rectangle {
        anchors.centerIn: label
        width: label.contentWidth + 2 * Theme.gapSmall
        height: label.height
        radius: height / 2
        color: Theme.paperLight
        opacity: 0.8
    }
    Label {
        id: label
        readonly property real contentWidth: Math.min(implicitWidth, width)
        anchors.horizontalCenter: parent.horizontalCenter
        y: stone.height + 2
        width: 104
        align: Text.AlignHCenter
        size: Theme.textSmall
        bold: true
        color: token.enabled ? Theme.ink : Theme.inkSoft
        mayShrink: true
    }
}
