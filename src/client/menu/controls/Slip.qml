import QtQuick
import Xiangqi

// A slip of paper to put text on, where the background would be too lively or a group needs an edge.
Item {
    property alias color: sheet.color

    Rectangle {
        id: sheet
        anchors.fill: parent
        radius: Theme.radiusSmall
        rotation: Theme.seamless
        color: Qt.alpha(Theme.paperLight, 0.94)
        border.width: Theme.stroke
        border.color: Theme.rule
    }
}
