import QtQuick
import Xiangqi

// The chapter's name on a seal over the top of a level map.
Rectangle {
    id: bar

    property alias label: titleLabel

    width: parent.width
    height: 72 + 2 * Theme.gap
    color: Theme.paper
    border.width: Theme.stroke
    border.color: Theme.rule

    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: Math.min(parent.width - 2 * Theme.margin, titleLabel.implicitWidth + 2 * Theme.gapLarge)
        height: 72
        color: Theme.cinnabarDeep

        Label {
            id: titleLabel
            objectName: "mapTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            align: Text.AlignHCenter
            size: Theme.textTitle
            title: true
            color: Theme.paperLight
            mayShrink: true
        }
    }
}
