import QtQuick
import Xiangqi

Picture {
    anchors.fill: parent
    source: "BgSkin/f_bg_103"
    fillMode: Picture.Crop
}
