import QtQuick
import QtQuick.Layouts
import Xiangqi

// The end of a season match: the result, the score counting to what the game booked, the tier moving
// with it, the tickets left and the ways on.
RankMatchOverDialog {
    id: dialog

    anchors.fill: parent
    content: panel
    winObj: win
    loseObj: lose
    drawObj: draw
    rankIcon: tier
    scoreLabel: score
    timeLabel: tickets
    collectLabel: collect.label

    Shade {}

    Dialog {
        id: panel
        closeHandler: "OnContinueClick"
        width: Theme.landscape ? 1000 : 640

        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.gapLarge
            rowSpacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.landscape ? 1 : -1
                spacing: Theme.gapSmall
                // A column stretches only when something in it does.
                Item { Layout.fillWidth: true }

                RankIcon { id: tier; Layout.alignment: Qt.AlignHCenter }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall

                    Label { key: "RANK_MATCH_SCORE"; color: Theme.inkSoft }
                    Label { id: score; objectName: "seasonScoreChange"; size: Theme.textTitle; title: true; color: Theme.cinnabarDeep }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.landscape ? 1 : -1
                spacing: Theme.gap

                GameOutcome { id: win; titleKey: "LOCAL_GAME_OVER_WIN" }
                GameOutcome { id: lose; titleKey: "LOCAL_GAME_OVER_LOSE"; ribbon: Theme.inkSoft }
                GameOutcome { id: draw; titleKey: "LOCAL_GAME_OVER_DRAW"; ribbon: Theme.jade }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall

                    Picture { source: "Season/ticket"; Layout.preferredWidth: 56; Layout.preferredHeight: 40 }
                    Label { key: "RANK_MATCH_OVER_TICKETS"; color: Theme.inkSoft }
                    Label { id: tickets; objectName: "ticketsLeft"; bold: true }
                }
                PrimaryButton {
                    objectName: "continueSeason"
                    Layout.fillWidth: true
                    key: "RANK_MATCH_OVER_CONTINUE"
                    icon: "play"
                    handler: "OnContinueClick"
                    focusItem.firstFocus: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    SecondaryButton {
                        id: collect
                        objectName: "collect"
                        Layout.fillWidth: true
                        Layout.preferredWidth: Theme.landscape ? 1 : -1
                        key: "ONLINE_GAME_OVER_COLLECT"
                        handler: "OnCollectClick"
                    }
                    SecondaryButton {
                        objectName: "review"
                        Layout.fillWidth: true
                        Layout.preferredWidth: Theme.landscape ? 1 : -1
                        key: "ONLINE_GAME_OVER_REVIEW"
                        icon: "book"
                        handler: "OnReviewClick"
                    }
                }
            }
        }
    }
}
