import QtQuick
import QtQuick.Layouts
import Xiangqi

// A row of a leaderboard. `mine` gives the player's own row its highlight.
RankListItemBase {
    id: cell

    property bool mine

    implicitHeight: 112
    spriteFrames: [Assets.sprite("RankIcon/crown_1"), Assets.sprite("RankIcon/crown_2"), Assets.sprite("RankIcon/crown_3")]
    crown: crownPicture
    notCrownNode: plainPlace
    rankNumLabel: placeLabel
    noRank: unranked
    player: who
    rateLabel: rate
    scoreLabel: score
    rankIcon: tier

    Card {
        highlighted: cell.mine

        // The place: a crown, a number, or the mark of no place, all in one column.
        Item {
            Layout.preferredWidth: Theme.landscape ? 130 : 104
            Layout.fillHeight: true

            Picture {
                id: crownPicture
                anchors.centerIn: parent
                width: 80
                height: 80
            }
            Item {
                id: plainPlace
                anchors.fill: parent

                Label {
                    id: placeLabel
                    anchors.fill: parent
                    title: true
                    size: Theme.textTitle
                    color: Theme.woodDark
                    align: Text.AlignHCenter
                    mayShrink: true
                }
                Label {
                    id: unranked
                    anchors.fill: parent
                    key: "RANK_LIST_ITEM_NO_RANK"
                    size: Theme.textSmall
                    color: Theme.inkSoft
                    align: Text.AlignHCenter
                }
            }
        }
        PlayerIconItem {
            id: who
            // It takes what the place and the figures leave.
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            showMineInfo: cell.mine
            avatarSize: 72
        }
        RankIcon {
            id: tier
            compact: true
            badge: true
            visible: false
        }
        ColumnLayout {
            spacing: 0
            Layout.preferredWidth: Theme.landscape ? 260 : 150
            Layout.maximumWidth: Layout.preferredWidth

            Label {
                id: score
                Layout.fillWidth: true
                visible: text !== ""
                title: true
                size: Theme.textTitle
                color: Theme.cinnabar
                align: Text.AlignRight
                mayShrink: true
            }
            Label {
                id: rate
                Layout.fillWidth: true
                size: Theme.textSmall
                color: Theme.inkSoft
                align: Text.AlignRight
                mayShrink: true
            }
        }
    }
}
