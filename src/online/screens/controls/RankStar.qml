import QtQuick
import Xiangqi

// One star of a RankIcon.
RankStarBase {
    implicitWidth: Theme.icon
    implicitHeight: Theme.icon
    grayStar: grey
    lightStar: light

    Picture {
        id: grey
        anchors.fill: parent
        source: "RankIcon/star_gray"
    }
    Picture {
        id: light
        anchors.fill: parent
        source: "RankIcon/star_light"
    }
}
