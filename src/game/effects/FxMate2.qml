import QtQuick
import Xiangqi

// Red is mated: the scroll of checkmate, with black named the winner.
MateBanner {
    winnerKey: "FX_BLACK_WINS"
    winnerColor: Theme.ink
}
