import QtQuick
import QtQuick.Layouts
import Xiangqi

// The record book: four tabs over one list, which is a single column upright and two side by side on
// its side.
BookBoard {
    id: board

    landscapeScroll: wideList
    portraitScroll: tallList
    loading: status
    tabBtns: [wallTab, liveTab, mineTab, collectedTab]

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: 128 }
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                key: "BOOK_BOARD_TITLE"
                size: Theme.textTitle
                title: true
            }
            IconButton {
                objectName: "refresh"
                key: "BOOK_BOARD_REFRESH"
                icon: "restart"
                handler: "OnRefleshClick"
            }
        }
        TabRow {
            Layout.fillWidth: true

            TabBtn { id: wallTab; objectName: "wallTab"; key: "BOOK_BOARD_TAB_WALL"; customArg: "1"; focusItem.firstFocus: true }
            TabBtn { id: liveTab; objectName: "liveTab"; key: "BOOK_BOARD_TAB_LIVE"; customArg: "2" }
            TabBtn { id: mineTab; objectName: "mineTab"; key: "BOOK_BOARD_TAB_MINE"; customArg: "3" }
            TabBtn { id: collectedTab; objectName: "collectedTab"; key: "BOOK_BOARD_TAB_COLLECTED"; customArg: "4" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Room for the back button below the last row.
            Layout.bottomMargin: Theme.touch + Theme.gap

            SimpleScroller {
                id: tallList
                objectName: "records"
                anchors.fill: parent
                spacing: Theme.gap

                PostInfoItem {}
            }
            SimpleScroller {
                id: wideList
                objectName: "wideRecords"
                anchors.fill: parent
                visible: false
                lanes: 2
                spacing: Theme.gap

                PostInfoItem {}
            }
            LoadingItem {
                id: status
                anchors.centerIn: parent
                width: Math.min(parent.width, 560)
            }
        }
    }

    IconButton {
        x: Theme.gapLarge
        y: parent.height - height - Theme.gapLarge
        key: "GAME_BOARD_BACK"
        icon: "back"

        MenuBackBtn {}
    }
}
