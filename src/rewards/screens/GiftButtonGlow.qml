import QtQuick
import Xiangqi

// Laid over the main menu's gift button: a glow while a gift can be taken.
Item {
    id: badge

    TimeBox { lightObj: glow }

    Rectangle {
        id: glow
        objectName: "giftGlow"
        x: (parent.width - width) / 2
        y: -6
        width: 100
        height: 100
        radius: width / 2
        z: -1
        color: "transparent"
        border.width: 8
        border.color: Theme.gold
        visible: false

        SequentialAnimation on opacity {
            // Only while it shows, so that a still menu draws no frames.
            running: glow.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0.3; to: 1; duration: 700 }
            NumberAnimation { from: 1; to: 0.3; duration: 700 }
        }
    }
}
