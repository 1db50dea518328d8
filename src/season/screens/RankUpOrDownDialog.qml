import QtQuick
import QtQuick.Layouts
import Xiangqi

// Up into a new tier, or down into the one below.
RankUpOrDownDialog {
    upObj: up
    downObj: down
    rankIcon: tier

    Dialog {
        width: Theme.landscape ? 900 : 580

        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.gapLarge

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter

                // A column stretches only when something in it does.
                Item { Layout.fillWidth: true }
                ColumnLayout {
                    id: up
                    objectName: "promotion"
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall

                    Picture { source: "Season/up"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 140; Layout.preferredHeight: 140 }
                    Label { Layout.alignment: Qt.AlignHCenter; key: "RANK_UP_TITLE"; size: Theme.textDisplay; title: true; color: Theme.cinnabarDeep }
                }
                ColumnLayout {
                    id: down
                    objectName: "demotion"
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall

                    Picture { source: "Season/down"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 140; Layout.preferredHeight: 140 }
                    Label { Layout.alignment: Qt.AlignHCenter; key: "RANK_DOWN_TITLE"; size: Theme.textDisplay; title: true; color: Theme.inkSoft }
                }
            }
            RankIcon { id: tier; Layout.alignment: Qt.AlignHCenter }
        }
        PrimaryButton {
            objectName: "rankChangeOk"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 300
            key: "NEW_SEASON_OK"
            handler: "Close"
            focusItem.firstFocus: true
        }
    }
}
