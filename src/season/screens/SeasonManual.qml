import QtQuick
import QtQuick.Layouts
import Xiangqi

// The season's guide: how a season goes, then each band of rewards sliding into place.
SeasonManual {
    id: manual

    rewardItems: [band0, band1, band2, band3, band4]

    // Each band rises into place a little after the one before.
    component Band: RankRewardItem {
        id: row
        property int index

        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        tier: 101 + index
        transform: Translate { id: lift; y: 180 }
        SequentialAnimation {
            running: true
            NumberAnimation { target: lift; property: "y"; to: 180; duration: 1 + row.index * 100 }
            NumberAnimation { target: lift; property: "y"; from: 180; to: 0; duration: 300; easing.type: Easing.OutCubic }
        }
    }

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
        ScrollPane {
            Layout.fillWidth: true
            // Half a row shows at the end on its side, to tell that there is more.
            Layout.preferredHeight: Theme.landscape ? 2.5 * (120 + Theme.gapSmall) : 5 * (120 + Theme.gapSmall)
            spacing: Theme.gapSmall

            Band { id: band0; index: 0 }
            Band { id: band1; index: 1 }
            Band { id: band2; index: 2 }
            Band { id: band3; index: 3 }
            Band { id: band4; index: 4 }
        }
    }
}
