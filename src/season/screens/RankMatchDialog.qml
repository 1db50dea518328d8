import QtQuick
import QtQuick.Layouts
import Xiangqi

// The season lobby: the player's tier and score, the days left and the tickets; the first three; and the
// ways on, the match first.
RankMatchDialog {
    id: lobby

    rankIcon: tier
    seasonScoreLabel: score
    rankPlayers: [first.player, second.player, third.player]
    rankScores: [first.score, second.score, third.score]
    emptyObjs: [first.empty, second.empty, third.empty]
    ticketLabel: tickets
    remainDaysLabel: days

    component Place: ColumnLayout {
        property alias player: who
        property alias score: points
        property alias empty: nobody
        property int place

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 0

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            source: "RankIcon/crown_" + parent.place
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 150

            PlayerIconItem {
                id: who
                anchors.fill: parent
                avatarSize: 88
                nameSize: Theme.textSmall
                nameMayShrink: true
                visible: false
            }
            Label {
                id: nobody
                anchors.centerIn: parent
                key: "RANK_MATCH_EMPTY_PLACE"
                size: Theme.textSmall
                color: Theme.inkSoft
            }
        }
        Label {
            id: points
            Layout.alignment: Qt.AlignHCenter
            size: Theme.textNote
            bold: true
            color: Theme.cinnabarDeep
        }
    }

    Dialog {
        id: dialog
        width: Theme.landscape ? 1100 : 660
        titleKey: "RANK_MATCH_TITLE"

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

                // A press on the tier opens the guide.
                BaseButton {
                    objectName: "tierButton"
                    caption: guide.text
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: tier.implicitWidth
                    implicitHeight: tier.implicitHeight
                    handler: "OnRankIconClick"
                    target: lobby

                    RankIcon { id: tier; anchors.fill: parent }
                }
                Label {
                    id: guide
                    Layout.alignment: Qt.AlignHCenter
                    key: "RANK_MATCH_GUIDE"
                    size: Theme.textSmall
                    color: Theme.inkSoft
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall

                    Label { key: "RANK_MATCH_SCORE"; color: Theme.inkSoft }
                    Label { id: score; objectName: "seasonScore"; size: Theme.textTitle; title: true; color: Theme.cinnabarDeep }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapLarge

                    Label { id: days; objectName: "remainDays"; size: Theme.textNote; color: Theme.inkSoft }
                    RowLayout {
                        spacing: Theme.gapSmall
                        Picture { source: "Season/ticket"; Layout.preferredWidth: 56; Layout.preferredHeight: 40 }
                        Label { id: tickets; objectName: "tickets"; bold: true }
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.landscape ? 1 : -1
                spacing: Theme.gap

                Slip {
                    Layout.fillWidth: true
                    implicitHeight: podium.implicitHeight + 2 * Theme.gapSmall

                    RowLayout {
                        id: podium
                        anchors.fill: parent
                        anchors.margins: Theme.gapSmall
                        spacing: Theme.gapSmall

                        Place { id: second; place: 2 }
                        Place { id: first; place: 1 }
                        Place { id: third; place: 3 }
                    }
                }
                PrimaryButton {
                    objectName: "startSeasonMatch"
                    Layout.fillWidth: true
                    key: "RANK_MATCH_START"
                    icon: "play"
                    handler: "OnStartGameClick"
                    focusItem.firstFocus: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    SecondaryButton {
                        objectName: "seasonRanking"
                        Layout.fillWidth: true
                        Layout.preferredWidth: Theme.landscape ? 1 : -1
                        key: "RANK_MATCH_RANKING"
                        icon: "trophy"
                        handler: "OnRankClick"
                    }
                    SecondaryButton {
                        objectName: "seasonHistory"
                        Layout.fillWidth: true
                        Layout.preferredWidth: Theme.landscape ? 1 : -1
                        key: "RANK_MATCH_HISTORY"
                        icon: "book"
                        handler: "OnRecordClick"
                    }
                }
            }
        }
    }
}
