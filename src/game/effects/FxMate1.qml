import QtQuick
import Xiangqi

// Black is mated: the scroll of checkmate, with red named the winner.
MateBanner {
    winnerKey: "FX_RED_WINS"
    winnerColor: Theme.cinnabar
}
