import QtQuick
import QtQuick.Layouts
import Xiangqi

// The season's ranking, the player's own row above it.
SeasonRankDialog {
    scroll: list
    loading: status
    myRankListItem: myRow

    Dialog {
        width: Theme.landscape ? 1080 : 660
        titleKey: "SEASON_RANK_TITLE"
        spacing: Theme.gap

        RankListItem {
            id: myRow
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            mine: true
        }
        Item {
            Layout.fillWidth: true
            // Half a row shows at the end, to tell that there is more.
            Layout.preferredHeight: (Theme.landscape ? 2.6 : 7.5) * (112 + Theme.gapSmall)

            SimpleScroller {
                id: list
                anchors.fill: parent
                spacing: Theme.gapSmall

                RankListItem {}
            }
            LoadingItem {
                id: status
                anchors.fill: parent
            }
        }
    }
}
