import QtQuick
import Xiangqi

// Says that something new lies behind the control on whose corner it sits.
Rectangle {
    x: parent.width - width
    width: 26
    height: 26
    radius: height / 2
    color: Qt.lighter(Theme.cinnabar, 1.15)
    border.width: 3
    border.color: Theme.paperLight
}
