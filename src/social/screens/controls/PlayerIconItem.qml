import QtQuick
import QtQuick.Layouts
import Xiangqi

// A player: the avatar, and beside it the name over the rank or the status. The name gives way to any
// width. A template that has no use for the rank sets `rankName: null`.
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
