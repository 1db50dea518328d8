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
        failure: failureText
    }

    // It is made before the language is known, so it has no words of its own.
    Item {
        id: splash
        anchors.fill: parent

        Picture {
            id: logo
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -parent.height / 6
            source: "Common/logo"
        }
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: logo.bottom
            anchors.topMargin: 2 * Theme.margin
            visible: !failureText.visible
        }
        Label {
            id: failureText
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: logo.bottom
            anchors.topMargin: Theme.margin
            width: 640
            align: Text.AlignHCenter
            visible: false
        }
    }
}
