import QtQuick
import QtQuick.Layouts
import Xiangqi

// A new season has begun.
NewSeason {
    titleText: title
    scoreText: score
    rankIcon: tier

    Dialog {
        width: Theme.landscape ? 1000 : 600
        titleKey: "NEW_SEASON_TITLE"

        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.gapLarge
            rowSpacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                spacing: Theme.gap
                // A column stretches only when something in it does.
                Item { Layout.fillWidth: true }

                Picture { source: "Season/banner"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 320; Layout.preferredHeight: 160 }
                Label {
                    id: title
                    objectName: "newSeasonTitle"
                    Layout.alignment: Qt.AlignHCenter
                    size: Theme.textTitle
                    title: true
                    color: Theme.cinnabarDeep
                }
                Label {
                    Layout.fillWidth: true
                    key: "NEW_SEASON_NOTE"
                    align: Text.AlignHCenter
                    color: Theme.inkSoft
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                RankIcon { id: tier; Layout.alignment: Qt.AlignHCenter }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall

                    Label { key: "RANK_MATCH_SCORE"; color: Theme.inkSoft }
                    Label { id: score; bold: true; color: Theme.cinnabarDeep }
                }
                PrimaryButton {
                    objectName: "newSeasonOk"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 320
                    key: "NEW_SEASON_OK"
                    handler: "Close"
                    focusItem.firstFocus: true
                }
            }
        }
    }
}
