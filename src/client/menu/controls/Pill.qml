import QtQuick
import Xiangqi

// A plate of dark lacquer with a golden rim, for light text that floats over the background.
Rectangle {
    id: pill

    radius: height / 2
    rotation: Theme.seamless
    color: Theme.woodDark
    border.width: Theme.stroke
    border.color: Theme.gold

    Rectangle {
        z: -1
        y: 4
        width: pill.width
        height: pill.height
        radius: pill.radius
        color: Theme.shadow
    }
}
