import QtQuick
import QtQuick.Layouts
import Xiangqi

// A desk of the stall by its number.
StallSearchBoard {
    search: field
    stallListItem: list
    loading: status

    Rectangle { anchors.fill: parent; color: Theme.paper }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge }
        anchors.bottomMargin: Theme.touch + 2 * Theme.gapLarge
        spacing: Theme.gap

        Label { Layout.fillWidth: true; key: "STALL_SEARCH"; size: Theme.textTitle; title: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Input {
                id: field
                objectName: "deskNumberInput"
                Layout.fillWidth: true
                hintKey: "STALL_SEARCH_FIELD"
                icon: "search"
                maximumLength: 6
                focusItem.firstFocus: true
            }
            PrimaryButton { objectName: "searchDesks"; key: "STALL_SEARCH_GO"; handler: "OnSearchClick" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SimpleScroller {
                id: list
                objectName: "foundDesks"
                anchors.fill: parent
                spacing: Theme.gapSmall

                StallDeskRow {}
            }
            LoadingItem {
                id: status
                anchors.centerIn: parent
                width: Math.min(parent.width, 560)
            }
        }
    }
    IconButton {
        objectName: "back"
        x: Theme.gapLarge
        y: parent.height - height - Theme.gapLarge
        key: "GAME_BOARD_BACK"
        icon: "back"

        MenuBackBtn {}
    }
}
