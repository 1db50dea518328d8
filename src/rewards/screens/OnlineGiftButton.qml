import QtQuick
import Xiangqi

// Laid over the main menu's online-gift button: the time to the next box on its tag, or, with a glow,
// that one can be taken.
OnlineGiftButton {
    id: badge

    labTime: time
    light: glow

    Rectangle {
        id: glow
        x: (parent.width - width) / 2
        y: -6
        width: 100
        height: 100
        radius: width / 2
        z: -1
        color: "transparent"
        border.width: 8
        border.color: Theme.gold

        SequentialAnimation on opacity {
            // Only while it shows, so that a still menu draws no frames.
            running: glow.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0.3; to: 1; duration: 700 }
            NumberAnimation { from: 1; to: 0.3; duration: 700 }
        }
    }
    // Over the button's plate, so that its name stays readable below; with nothing to count the plate
    // shows its icon.
    Pill {
        x: 4
        y: 26
        width: parent.width - 8
        height: 36
        visible: time.text !== ""

        Label {
            id: time
            objectName: "onlineGiftTime"
            anchors.fill: parent
            size: Theme.textSmall
            bold: true
            color: Theme.paperLight
            align: Text.AlignHCenter
            mayShrink: true
        }
    }
}
