import QtQuick
import Xiangqi

// The game's one scene.
Shell {
    // Our backgrounds are cropped to the window, so they do without the room that the shell leaves below it.
    backdrop: Item {
        width: parent.width
        height: parent.parent.height

        Item { id: background }
        SkinListener {
            type: SkinType.Background
            skinObj: background
        }
    }

    ModMenu {
        anchors.fill: parent
        loading: splash
        failure: splash?.failure ?? null
    }

    Splash { id: splash }
}
