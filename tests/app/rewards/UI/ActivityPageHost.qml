import QtQuick
import Xiangqi

// Stands in for the activities screen: a page of paper on which a test lays one of its pages.
UIBehaviour {
    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }
    Item {
        objectName: "pageHolder"
        anchors.fill: parent
        anchors.topMargin: 120
        anchors.bottomMargin: Theme.gap
    }
    CloseButton {
        x: parent.width - width - Theme.gap
        y: Theme.gap
    }
}
