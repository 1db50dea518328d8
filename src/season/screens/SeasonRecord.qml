import QtQuick
import QtQuick.Layouts
import Xiangqi

// The player's seasons, one a row.
SeasonRecord {
    seasonScroller: list

    Dialog {
        width: Theme.landscape ? 1000 : 660
        titleKey: "SEASON_RECORD_TITLE"

        SimpleScroller {
            id: list
            Layout.fillWidth: true
            Layout.preferredHeight: (Theme.landscape ? 2.6 : 5.5) * (150 + Theme.gapSmall)
            spacing: Theme.gapSmall

            SeasonRecordItem {}
        }
    }
}
