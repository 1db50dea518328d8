import QtQuick
import QtQuick.Layouts
import Xiangqi

// A player of a desk's result: the avatar over the name and the rank, then the score with the change that
// the game brought, in cinnabar for a loss and jade for a gain.
GameOverPlayerItemBase {
    id: player

    readonly property color trendColor: trend < 0 ? Theme.cinnabar : trend > 0 ? Theme.jade : Theme.inkSoft

    nickname: name
    avatar: ring.picture
    rankName: rank
    scoreDetaLabel: delta
    totalScoreLabel: total
    implicitWidth: 250
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.gapSmall

        AvatarRing {
            id: ring
            Layout.alignment: Qt.AlignHCenter
            size: 96
            gold: player.showMineInfo
            // A tap on the picture opens the player's card.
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
        Label {
            id: name
            Layout.fillWidth: true
            align: Text.AlignHCenter
            bold: true
            mayElide: true
        }
        Label {
            id: rank
            Layout.fillWidth: true
            align: Text.AlignHCenter
            visible: text !== ""
            size: Theme.textSmall
            color: Theme.inkSoft
            mayElide: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Label { id: total; size: Theme.textBody; color: player.trendColor }
            Label { id: delta; size: Theme.textTitle; title: true; color: player.trendColor }
        }
    }
}
