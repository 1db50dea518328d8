import QtQuick
import Xiangqi

// The way back in the bottom corner, for a board that leaves that corner free.
UIBehaviour {
    IconButton {
        id: back
        x: Theme.gapLarge
        y: parent.height - height - Theme.gapLarge
        key: "GAME_BOARD_BACK"
        icon: "back"

        MenuBackBtn {}
    }
}
