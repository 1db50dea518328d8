import QtQuick
import QtQuick.Layouts
import Xiangqi

// A player: the avatar, and beside it the name over the rank or the status. The name gives way to any
// width. A template that has no use for the rank sets `rankName: null`; one whose whole cell is a button
// sets `canClick: false`, else a tap on the picture opens the player's card.
PlayerIconItemBase {
    id: player

    property alias avatarSize: ring.size
    property alias gold: ring.gold
    property alias nameSize: name.size
    property alias nameColor: name.color
    // In a narrow row the name's letters may shrink before it is cut short.
    property alias nameMayShrink: name.mayShrink
    property color noteColor: Theme.inkSoft

    nickname: name
    avatar: ring.picture
    rankName: rank
    statusLabel: status
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    component Note: Label {
        Layout.fillWidth: true
        visible: text !== ""
        size: Theme.textSmall
        mayElide: true
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: Theme.gap

        AvatarRing {
            id: ring
            gold: player.showMineInfo

            // The picture opens the player's card where the cell around it is no button itself.
            BaseButton {
                objectName: "playerCard"
                // As large as a finger needs, over a small picture too.
                anchors.centerIn: parent
                width: Math.max(parent.width, Theme.touch)
                height: width
                visible: player.tappable
                caption: name.text
                handler: "OnClick"
                target: player
            }
        }
        ColumnLayout {
            spacing: 0

            Label {
                id: name
                Layout.fillWidth: true
                bold: true
                mayElide: true
            }
            Note { id: rank; color: player.noteColor }
            Note { id: status; color: player.noteColor }
        }
    }
}
