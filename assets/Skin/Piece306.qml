import QtQuick
import Xiangqi

// A sample of the set. The pieces in play come from the atlas "Piece306".
Picture {
    anchors.fill: parent
    source: "PieceSkinView/i_piece306"
}
