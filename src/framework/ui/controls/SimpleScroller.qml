import QtQuick
import Xiangqi

// A recycling list. What is written inside is its cell, whose implicit height is the height of a row:
//
//     SimpleScroller {
//         FriendItem { implicitHeight: 120; name: name; Label { id: name } }
//     }
//
// `lanes: 3` makes a grid of three columns, and `lanes: fittingLanes` one of as many as the cell's
// implicit width allows. In a `horizontal` list widths and heights change roles. With `fitRows` each row
// of a single lane going down is as high as its filled cell.
SimpleScrollerBase {
    id: list

    default property alias cell: grid.cell
    property alias spacing: grid.spacing
    // Rows of differing lengths, each as its cell's implicit height asks: for one lane going down.
    property alias fitRows: grid.fitRows
    readonly property alias fittingLanes: grid.fittingLanes

    view: grid.view

    CellGrid {
        id: grid
        scroller: list
    }
}
