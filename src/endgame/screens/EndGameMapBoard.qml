import QtQuick
import Xiangqi

// A chapter's levels along an ink road on rice paper under the chapter's name, which the remote can walk
// from point to point.
EndGameMapBoard {
    id: board

    mapView: view
    mapContent: map
    title: titleBar.label
    mapPoint: Component {
        EndGameMapPoint {
            anchors.fill: parent
            descLabel: token.name
            flagSp: token.flag
            flag1: Assets.sprite("EndGameMap/flag1")
            flag2: Assets.sprite("EndGameMap/flag2")
            button: token

            LevelToken {
                id: token
                handler: "Click"
                target: parent
            }
            // A level still ahead is no button to play, but a tap on it is told why.
            MouseArea {
                anchors.fill: token
                visible: !token.enabled
                onClicked: parent.TellLocked()
            }
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.paper }

    Flickable {
        id: view
        objectName: "mapView"
        anchors.fill: parent
        anchors.topMargin: titleBar.height
        anchors.bottomMargin: bottomBar.height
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

    // The chapter's name, over the top of the map.
    MapTitleBar { id: titleBar }

    // The way back, below the map.
    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touch + 2 * Theme.gap
        color: Theme.paper
        border.width: Theme.stroke
        border.color: Theme.rule
    }
    IconButton {
        id: back
        x: Theme.gapLarge
        anchors.verticalCenter: bottomBar.verticalCenter
        key: "GAME_BOARD_BACK"
        icon: "back"

        MenuBackBtn {}
    }
}
