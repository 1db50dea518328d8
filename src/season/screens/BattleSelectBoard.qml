import QtQuick
import QtQuick.Layouts
import Xiangqi

// The ranked-battle screen: the season under a banner, and below it a card for each way into battle.
BattleSelectBoard {
    id: board

    seasons: [number]

    GridLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 64
        width: Math.min(parent.width - 2 * Theme.margin, Theme.landscape ? 1160 : 640)
        columns: Theme.landscape ? 2 : 1
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gapLarge

        Slip {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            implicitHeight: banner.implicitHeight + 2 * Theme.gap

            ColumnLayout {
                id: banner
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    key: "BATTLE_SELECT_TITLE"
                    size: Theme.textDisplay
                    title: true
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    Picture { source: "Season/badge"; Layout.preferredWidth: 120; Layout.preferredHeight: 120 }
                    Label { key: "BATTLE_SELECT_SEASON"; size: Theme.textTitle; color: Theme.inkSoft }
                    BattleSeason { id: number; objectName: "seasonNumber"; digitHeight: 110 }
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: 560
                    key: "BATTLE_SELECT_NOTE"
                    size: Theme.textNote
                    color: Theme.inkSoft
                    align: Text.AlignHCenter
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: Theme.gap

            Repeater {
                model: board.entries

                ModeCard {
                    required property var modelData
                    required property int index

                    Layout.fillWidth: true
                    objectName: modelData.name
                    key: modelData.key
                    noteKey: modelData.noteKey
                    piece: modelData.icon
                    handler: "OnEntryClick"
                    argument: modelData.name
                    target: board
                    focusItem.firstFocus: index === 0
                }
            }
        }
    }
}
