import QtQuick
import Xiangqi

Picture {
    anchors.fill: parent
    source: "BgSkin/f_bg_101"
    fillMode: Picture.Crop
}
