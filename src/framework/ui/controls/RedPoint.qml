import QtQuick
import Xiangqi

// A count on the corner of the control it is written in. It is hidden until it has one.
RedPointBase {
    countText: count
    x: parent.width - 0.6 * width - 6
    y: -12
    width: Math.max(height, count.implicitWidth + 22)
    height: 40
    visible: false

    RedDot { anchors.fill: parent }

    Label {
        id: count
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -1
        size: Theme.textSmall
        color: "white"
        bold: true
    }
}
