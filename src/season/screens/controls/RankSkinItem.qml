import QtQuick
import Xiangqi

// A skin that a season gave, on a paper mount.
RankSkinItemBase {
    implicitWidth: 150
    implicitHeight: 150
    skinIcon: picture
    boardIcon: board

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.paperDeep
        border.width: Theme.stroke
        border.color: Theme.gold
    }
    Picture { id: picture; anchors.centerIn: parent; width: parent.width - 16; height: parent.height - 16; fillMode: Picture.Fit }
    Picture { id: board; anchors.fill: parent; anchors.margins: 8; fillMode: Picture.Fit }
}
