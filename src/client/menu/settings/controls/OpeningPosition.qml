import QtQuick
import Xiangqi

// A picture of the board with the pieces set up.
Picture {
    id: board

    // Black's half, rank by rank. Red's mirrors it.
    readonly property string half: "rnbakabnr" + "........." + ".c.....c." + "p.p.p.p.p"
    readonly property real unit: width / implicitWidth

    source: "BoardSkin/f_board_201"

    Repeater {
        model: 2 * board.half.length

        Picture {
            required property int index
            readonly property bool red: index >= board.half.length
            readonly property int point: index % board.half.length
            readonly property int rank: red ? 9 - Math.floor(point / 9) : Math.floor(point / 9)

            x: (60 + 80 * (point % 9)) * board.unit - width / 2
            y: (60 + 80 * rank) * board.unit - height / 2
            width: 88 * board.unit
            height: width
            source: board.half[point] === "." ? "" : "Piece301/" + (red ? "r" : "b") + board.half[point]
        }
    }
}
