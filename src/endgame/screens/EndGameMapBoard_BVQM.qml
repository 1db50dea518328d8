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
    title: titleLabel
    mapPoint: Component {
        EndGameMapPoint_BVQM {
            anchors.fill: parent
            descLabel: token.name
            flagSp: token.flag
            flag1: Assets.sprite("Icons/flag")
            flag2: Assets.sprite("Icons/check")
            button: token
            avater: avatar

            LevelToken {
                id: token
                handler: "Click"
                target: parent
            }
            ImageBase {
                id: avatar
                anchors.horizontalCenter: token.horizontalCenter
                y: -height + 12
                width: 64
                height: 64
                round: true
            }
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.paperDeep }

    Flickable {
        id: view
        objectName: "mapView"
        anchors.fill: parent
        anchors.topMargin: titleBar.height
        contentWidth: width
        contentHeight: map.height * map.scale
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        LevelMap {
            id: map
            objectName: "mapContent"
            board: board
            remote: false
            transformOrigin: Item.TopLeft

            ImageBase {
                id: picture
                z: -1
                anchors.fill: parent
                fillMode: ImageBase.Stretch
            }
            ImageBase {
                id: pictureTop
                z: -1
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: width / 2
            }
            ImageBase {
                id: pictureBottom
                z: -1
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: width / 2
            }
        }
    }

    // The chapter's name, over the top of the map.
    Rectangle {
        id: titleBar
        width: parent.width
        height: 72 + 2 * Theme.gap
        color: Theme.paper
        border.width: Theme.stroke
        border.color: Theme.rule
    }
    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: Math.min(parent.width - 2 * Theme.margin, titleLabel.implicitWidth + 2 * Theme.gapLarge)
        height: 72
        color: Theme.cinnabarDeep

        Label {
            id: titleLabel
            objectName: "mapTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            align: Text.AlignHCenter
            size: Theme.textTitle
            title: true
            color: Theme.paperLight
            mayShrink: true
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
