import QtQuick
import Xiangqi

Icon {
    id: spinner

    name: "spinner"
    width: 72
    tint: Theme.cinnabar

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: spinner.visible
    }
}
