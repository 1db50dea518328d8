import QtQuick
import QtQuick.Layouts
import Xiangqi

// A band of the season's rewards: its scores, its coins, and its skin with a button to look at it.
RankRewardItemBase {
    id: band

    property int tier: 101

    implicitHeight: 120
    rankScoreText: scores
    coinCountText: coins
    skinObj: skin
    skinIcon: skinPicture
    boardIcon: boardPicture

    Card {
        Picture {
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96
            source: "RankIcon/i_rank_" + band.tier
        }
        Label {
            id: scores
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            bold: true
        }
        RowLayout {
            spacing: Theme.gapSmall

            Picture { source: "ItemIcon/coin"; Layout.preferredWidth: 48; Layout.preferredHeight: 48 }
            Label { id: coins; Layout.preferredWidth: 90; color: Theme.cinnabarDeep; bold: true }
        }
        BaseButton {
            id: skin
            caption: viewLabel.text
            handler: "OnViewClick"
            target: band

            Picture { id: skinPicture; anchors.fill: parent; anchors.margins: 4; fillMode: Picture.Fit }
            Picture { id: boardPicture; anchors.fill: parent; anchors.margins: 4; fillMode: Picture.Fit }
            Label { id: viewLabel; key: "SEASON_MANUAL_VIEW_SKIN"; visible: false }
        }
    }
}
