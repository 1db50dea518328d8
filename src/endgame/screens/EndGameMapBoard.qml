import QtQuick
import Xiangqi

// A chapter's levels along a road on rice paper, which the remote can walk from point to point.
EndGameMapBoard {
    id: board

    mapView: view
    mapContent: map
    mapPoint: Component {
        EndGameMapPoint {
            anchors.fill: parent
            descLabel: token.name
            flagSp: token.flag
            flag1: Assets.sprite("Icons/flag")
            flag2: Assets.sprite("Icons/check")
            button: token

            LevelToken {
                id: token
                handler: "Click"
                target: parent
            }
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.paper }

    Flickable {
        id: view
        objectName: "mapView"
        anchors.fill: parent
        contentWidth: width
        contentHeight: map.height * map.scale
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        LevelMap {
            id: map
            objectName: "mapContent"
            board: board
            transformOrigin: Item.TopLeft
        }
    }

    IconButton {
        id: back
        x: Theme.gapLarge
        y: parent.height - height - Theme.gapLarge
        key: "GAME_BOARD_BACK"
        icon: "back"

        MenuBackBtn {}
    }
}
