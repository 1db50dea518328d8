import QtQuick
import Xiangqi

Picture {
    anchors.fill: parent
    source: "BgSkin/f_bg_106"
    fillMode: Picture.Crop
}
