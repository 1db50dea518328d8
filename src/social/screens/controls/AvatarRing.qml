import QtQuick
import Xiangqi

// A round avatar in a ring of wood or gold.
RoundedRect {
    id: ring

    property real size: Theme.touch
    property bool gold
    readonly property Picture picture: face

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    borderWidth: Theme.stroke
    borderColor: gold ? Theme.wood : Theme.woodDark
    color: gold ? Qt.lighter(Theme.gold, 1.15) : Theme.woodLight
    bottomColor: gold ? Qt.darker(Theme.gold, 1.2) : Theme.wood

    Picture {
        id: face
        anchors.fill: parent
        anchors.margins: Theme.stroke + Math.round(ring.size / 20)
        fillMode: Picture.Crop
        round: true
    }
}
