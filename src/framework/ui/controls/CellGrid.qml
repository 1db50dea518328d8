import QtQuick
import Xiangqi

// The inside of both list controls: a list view of lines, each with one cell for every lane.
// GridView would be shorter, but in Qt 6.4 it destroys the cells that scroll out instead of reusing them.
Item {
    id: root

    required property SimpleScrollerBase scroller
    property Component cell
    property real spacing: Theme.gap
    // Each row as long as its own cell asks, as the lines of a chat; for a single lane going down.
    property bool fitRows: false

    readonly property alias view: view
    readonly property bool horizontal: scroller.horizontal
    readonly property int fittingLanes: Math.max(1, horizontal ? view.height / (sample.height + spacing)
                                                               : view.width / (sample.width + spacing))

    anchors.fill: parent

    // A hidden cell that is never filled tells the size of all.
    Loader {
        id: sample
        visible: false
        sourceComponent: root.cell
    }

    Item {
        anchors.fill: parent
        clip: true

        ListView {
            id: view

            readonly property real cellLength: root.horizontal ? sample.width : sample.height
            readonly property int lineLength: Math.max(1, cellLength + root.spacing)

            // Every cell is followed by a gap; the last ones fall outside.
            width: root.width + root.spacing
            height: root.height + root.spacing
            orientation: root.horizontal ? ListView.Horizontal : ListView.Vertical
            boundsBehavior: Flickable.DragOverBounds
            // Cells drawn at a fraction of a pixel would be blurred, and the software renderer has to
            // filter every pixel of them for it.
            pixelAligned: true
            model: root.scroller.model
            reuseItems: true
            cacheBuffer: 0
            currentIndex: -1
            keyNavigationEnabled: false

            delegate: Item {
                id: line

                required property int index
                property bool pooled: false
                property real fitLength: 0
                readonly property int laneBreadth: (root.horizontal ? height : width) / root.scroller.lanes

                width: root.horizontal ? view.lineLength : view.width
                height: root.horizontal ? view.height : root.fitRows ? Math.ceil(fitLength) + root.spacing : view.lineLength
                ListView.onPooled: pooled = true
                ListView.onReused: pooled = false

                Repeater {
                    model: root.scroller.lanes

                    SimpleViewHolder {
                        id: holder
                        required property int index

                        scroller: root.scroller
                        cellIndex: line.pooled ? -1 : line.index * root.scroller.lanes + index
                        x: root.horizontal ? 0 : index * line.laneBreadth
                        y: root.horizontal ? index * line.laneBreadth : 0
                        width: (root.horizontal ? line.width : line.laneBreadth) - root.spacing
                        height: (root.horizontal ? line.laneBreadth : line.height) - root.spacing

                        FocusVantoItem {}

                        // The cell is drawn once into a picture of its own when it changes, which
                        // scrolling only moves. The picture stands at the display's own scale, so that
                        // each of its pixels lands on one of the display's. (Where the safe area scales
                        // the screen, the two scales multiply to a hair under one, and Qt still copies
                        // through its scaling path, sharp but slower.) It reaches over
                        // the gaps to the next cells: the pictures then repaint one rectangle as they
                        // move, which the software renderer copies whole, where a rectangle for each
                        // cell would send the backdrop beneath through its far slower path.
                        Item {
                            id: snapshot
                            transformOrigin: Item.TopLeft
                            scale: 1 / holder.pixelsPerUnit
                            width: Math.ceil((holder.width + root.spacing) * holder.pixelsPerUnit)
                            height: Math.ceil((holder.height + root.spacing) * holder.pixelsPerUnit)
                            layer.enabled: true

                            Loader {
                                id: cellLoader
                                transformOrigin: Item.TopLeft
                                scale: holder.pixelsPerUnit
                                width: holder.width
                                height: holder.height
                                sourceComponent: root.cell
                            }
                        }
                        Binding {
                            when: root.fitRows
                            target: line
                            property: "fitLength"
                            value: cellLoader.item ? cellLoader.item.implicitHeight : 0
                        }
                    }
                }
            }
        }
    }

    // Over the cells' far edge rather than in a margin of its own: the software renderer then repaints
    // one rectangle as the list scrolls, not the list and a strip beside it, which it fills far slower.
    ScrollMark {
        view: view
        horizontal: root.horizontal
        anchors.fill: parent
        visible: !root.scroller.loopItems
    }

    // Most mice have no wheel for going sideways.
    WheelHandler {
        enabled: root.horizontal
        onWheel: event => view.flick(event.angleDelta.y * 8, 0)
    }
}
