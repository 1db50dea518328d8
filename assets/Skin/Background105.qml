import QtQuick
import Xiangqi

Picture {
    anchors.fill: parent
    source: "BgSkin/f_bg_105"
    fillMode: Picture.Crop
}
