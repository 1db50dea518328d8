import QtQuick
import Xiangqi

// The wooden rail along the bottom of the window, on which the banner appears.
Rectangle {
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: Theme.margin
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.woodDark, 1.2) }
        GradientStop { position: 1; color: Theme.woodDark }
    }

    Rectangle {
        width: parent.width
        height: Theme.stroke
        color: Theme.wood
    }
}
