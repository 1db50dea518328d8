import QtQuick
import Xiangqi

// A round avatar in a ring of wood or gold.
Rectangle {
    id: ring

    property real size: Theme.touch
    property bool gold
    readonly property Picture picture: face

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    antialiasing: true
    border.width: Theme.stroke
    border.color: gold ? Theme.wood : Theme.woodDark
    gradient: Gradient {
        GradientStop { position: 0; color: ring.gold ? Qt.lighter(Theme.gold, 1.15) : Theme.woodLight }
        GradientStop { position: 1; color: ring.gold ? Qt.darker(Theme.gold, 1.2) : Theme.wood }
    }

    Picture {
        id: face
        anchors.fill: parent
        anchors.margins: Theme.stroke + Math.round(ring.size / 20)
        fillMode: Picture.Crop
        round: true
    }
}
