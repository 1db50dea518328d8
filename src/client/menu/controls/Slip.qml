import QtQuick
import Xiangqi

// A slip of paper to put text on, where the background would be too lively or a group needs an edge.
Item {
    property alias color: sheet.color

    RoundedRect {
        id: sheet
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Qt.alpha(Theme.paperLight, 0.94)
        borderWidth: Theme.stroke
        borderColor: Theme.rule
    }
}
