import QtQuick
import Xiangqi

// One slot of the wheel: the prize and its amount, standing out from the hub at `angle` degrees.
LuckyTurnItemBase {
    id: slot

    property real angle

    sprIcon: icon
    labAmount: amount
    width: 120
    height: 280
    x: (parent.width - width) / 2
    y: parent.height / 2 - height
    transformOrigin: Item.Bottom
    rotation: angle

    Picture {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        width: 76
        height: 76
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 113
        width: amount.implicitWidth + Theme.gap
        height: 34
        radius: height / 2
        color: Qt.alpha(Theme.paperLight, 0.92)
        border.width: Theme.stroke
        border.color: Theme.gold

        Label {
            id: amount
            anchors.centerIn: parent
            size: Theme.textSmall
            bold: true
            color: Theme.woodDark
        }
    }
}
