import QtQuick
import Xiangqi

CommonTip {
    canvasGroup: bubble
    content: message

    Rectangle {
        id: bubble
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -parent.height / 5
        width: message.width + 2 * Theme.margin
        height: message.height + 2 * Theme.gap + 8
        radius: Theme.radius
        color: Theme.toast
        border.width: Theme.stroke
        border.color: Theme.gold

        Label {
            id: message
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 580)
            color: Theme.paperLight
            align: Text.AlignHCenter
        }
    }
}
