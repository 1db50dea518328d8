import QtQuick
import QtQuick.Layouts
import Xiangqi

// The season's guide: how a season goes, then each band of rewards sliding into place.
SeasonManual {
    id: manual

    rewardItems: bands.children.filter(item => item instanceof RankRewardItemBase)

    Dialog {
        width: Theme.landscape ? 1100 : 660
        titleKey: "SEASON_MANUAL_TITLE"

        Label {
            Layout.fillWidth: true
            key: "SEASON_MANUAL_RULES"
            size: Theme.textNote
            color: Theme.inkSoft
        }
        Label {
            Layout.fillWidth: true
            key: "SEASON_MANUAL_REWARDS"
            bold: true
        }
        GridLayout {
            id: bands
            Layout.fillWidth: true
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.gap
            rowSpacing: Theme.gapSmall

            Repeater {
                model: 5

                RankRewardItem {
                    id: row
                    required property int index

                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    tier: 101 + index
                    // Each row rises into place a little after the one before.
                    transform: Translate { id: lift; y: 180 }
                    SequentialAnimation {
                        running: true
                        NumberAnimation { target: lift; property: "y"; to: 180; duration: 1 + row.index * 100 }
                        NumberAnimation { target: lift; property: "y"; from: 180; to: 0; duration: 300; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
    }
}
