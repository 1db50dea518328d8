import QtQuick
import Xiangqi

// The first season's keepsake: the autumn hills under a golden evening.
Picture {
    anchors.fill: parent
    source: "BgSkin/f_bg_106"
    fillMode: Picture.Crop

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#66E3B453" }
            GradientStop { position: 1; color: "#00E3B453" }
        }
    }
}
