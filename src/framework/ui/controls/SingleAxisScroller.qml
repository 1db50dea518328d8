import QtQuick
import Xiangqi

// The control of SingleAxis::SimpleScroller. It takes its cell as SimpleScroller does.
SingleAxisScrollerBase {
    id: list

    default property alias cell: grid.cell
    property alias spacing: grid.spacing

    view: grid.view

    CellGrid {
        id: grid
        scroller: list
    }
}
