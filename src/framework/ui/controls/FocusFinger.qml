import QtQuick
import Xiangqi

// What shows the remote's focus: one ring and one hand for all controls, above every screen, so that
// no list clips them.
FocusFingerBase {
    id: finger

    traContent: tip
    ring: outline

    Item {
        id: outline
        visible: false

        // Gold between two dark lines stands out on paper, wood and cinnabar alike.
        Rectangle {
            id: band
            anchors.fill: parent
            anchors.margins: -14
            radius: finger.round ? height / 2 : Theme.radius + 10
            color: "transparent"
            border.width: 9
            border.color: Theme.woodDark

            Rectangle {
                anchors.fill: parent
                anchors.margins: Theme.stroke
                radius: band.radius - Theme.stroke
                color: "transparent"
                border.width: band.border.width - 2 * Theme.stroke
                border.color: Theme.focus
            }
        }
    }

    Item {
        id: tip
        visible: false

        // The fingertip is at 10, 8 of the sprite's 96 units.
        Picture {
            x: -width * 10 / 96
            y: -width * 8 / 96
            width: 72
            height: width
            source: "Common/finger"
        }
    }
}
