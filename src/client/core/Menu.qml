import QtQuick
import Xiangqi

// The game's one scene.
Shell {
    backdrop: Picture {
        width: parent.width
        height: parent.parent.height
        source: "BgSkin/f_bg_101"
        fillMode: Picture.Crop
    }

    ModMenu {
        anchors.fill: parent
        loading: splash
        failure: splash?.failure ?? null
    }

    Splash { id: splash }
}
