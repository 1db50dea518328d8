import QtQuick
import Xiangqi

// The frame around the seat of the player to move.
Rectangle {
    anchors.fill: parent
    anchors.margins: -5
    radius: Theme.radiusSmall + 5
    rotation: Theme.seamless
    color: "transparent"
    border.width: 5
    border.color: Theme.jade
    visible: false
}
