import QtQuick
import Xiangqi

Picture {
    anchors.fill: parent
    source: "BoardSkin/f_board_206"
}
