import QtQuick
import Xiangqi

// A screen's way back, which the back key presses too. Without another handler it closes the screen.
IconButton {
    icon: "close"
    key: "UI_CLOSE"
    handler: "Close"

    EscapeKey {}
}
