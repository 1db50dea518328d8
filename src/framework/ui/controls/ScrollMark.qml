import QtQuick
import Xiangqi

// A slim bar along its own right or bottom edge that tells how far `view` has scrolled, if it can scroll.
Item {
    id: track

    required property Flickable view
    property bool horizontal

    readonly property real ratio: horizontal ? view.visibleArea.widthRatio : view.visibleArea.heightRatio
    readonly property real position: horizontal ? view.visibleArea.xPosition : view.visibleArea.yPosition

    Rectangle {
        readonly property real room: track.horizontal ? track.width : track.height
        readonly property real length: Math.max(Theme.icon, track.ratio * room)
        readonly property real progress: visible ? track.position / (1 - track.ratio) : 0
        readonly property real start: Math.max(0, Math.min(1, progress)) * (room - length)

        x: track.horizontal ? start : track.width - width
        y: track.horizontal ? track.height - height : start
        width: track.horizontal ? length : 6
        height: track.horizontal ? 6 : length
        radius: 3
        color: Theme.wood
        opacity: track.view.moving ? 0.9 : 0.45
        visible: track.ratio > 0 && track.ratio < 1
        Behavior on opacity { NumberAnimation { duration: Theme.smooth } }
    }
}
