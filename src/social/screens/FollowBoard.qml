import QtQuick
import QtQuick.Layouts
import Xiangqi

// The follow board below the top bar: its title and two tabs over the list.
FollowPage {
    inset: Theme.gapLarge
    topInset: 128
    bottomInset: Theme.touch + 2 * Theme.gapLarge

    IconButton {
        x: Theme.gapLarge
        y: parent.height - height - Theme.gapLarge
        key: "GAME_BOARD_BACK"
        icon: "back"

        MenuBackBtn {}
    }
}
