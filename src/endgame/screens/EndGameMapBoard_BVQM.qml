import QtQuick
import Xiangqi

// A chapter's levels on a picture of its own, with the chapter's name above and the player's avatar on
// the level to play.
EndGameMapBoard_BVQM {
    id: board

    mapView: view
    mapContent: map
    mapBG: picture
    mapBgTop: pictureTop
    mapBgBottom: pictureBottom
    title: titleBar.label
    mapPoint: Component {
        EndGameMapPoint_BVQM {
            anchors.fill: parent
            descLabel: token.name
            flagSp: token.flag
            flag1: Assets.sprite("Map/flag1")
            flag2: Assets.sprite("Map/flag2")
            button: token
            avater: avatar

            LevelToken {
                id: token
                milestone: true
                handler: "Click"
                target: parent
            }
            // A level still ahead is no button to play, but a tap on it is told why.
            MouseArea {
                anchors.fill: token
                visible: !token.enabled
                onClicked: parent.TellLocked()
            }
            // The player's portrait in a ring on a pin, standing over the milestone.
            Item {
                anchors.horizontalCenter: token.horizontalCenter
                y: -height + 40
                width: 84
                height: 102
                visible: avatar.visible

                Picture {
                    anchors.fill: parent
                    source: "Map/avatar_frame"
                }
                ImageBase {
                    id: avatar
                    x: 9
                    y: 9
                    width: 66
                    height: 66
                    round: true
                }
            }
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.paperDeep }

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
            remote: false
            plainPictures: false
            transformOrigin: Item.TopLeft

            ImageBase {
                id: pictureTop
                z: -1
                y: map.layout.top ? map.layout.top.y : 0
                width: map.width
                height: map.layout.top ? map.layout.top.height : 0
            }
            ImageBase {
                id: picture
                z: -1
                y: map.layout.middle ? map.layout.middle.y : 0
                width: map.width
                height: map.layout.middle ? map.layout.middle.height : 0
            }
            ImageBase {
                id: pictureBottom
                z: -1
                y: map.layout.bottom ? map.layout.bottom.y : 0
                width: map.width
                height: map.layout.bottom ? map.layout.bottom.height : 0
            }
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
