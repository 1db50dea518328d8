import QtQuick
import Xiangqi

Picture {
    anchors.fill: parent
    source: "BgSkin/f_bg_102"
    fillMode: Picture.Crop
}
