import QtQuick
import QtQuick.Layouts
import Xiangqi

// The stalls below the top bar: three tabs over their lists, and joining, opening and editing below.
GuildSelectBoard {
    id: board

    myStall: mine
    hotStall: hot
    likeStall: liked
    tags: [mineTab, hotTab, likedTab]
    loading: status

    component StallList: SimpleScroller {
        anchors.fill: parent
        spacing: Theme.gapSmall
        lanes: Theme.landscape ? 2 : 1

        Component { StallRow {} }
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge; topMargin: 128 }
        anchors.bottomMargin: Theme.touch + 2 * Theme.gapLarge
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            key: "STALL_SELECT_TITLE"
            size: Theme.textTitle
            title: true
        }
        TabRow {
            Layout.fillWidth: true

            TabBtn { id: mineTab; objectName: "myStallsTab"; key: "STALL_TAB_MINE"; customArg: "1"; focusItem.firstFocus: true }
            TabBtn { id: hotTab; objectName: "hotStallsTab"; key: "STALL_TAB_HOT"; customArg: "2" }
            TabBtn { id: likedTab; objectName: "likedStallsTab"; key: "STALL_TAB_FAVORITES"; customArg: "3" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            StallList { id: mine; objectName: "myStalls" }
            StallList { id: hot; objectName: "hotStalls"; visible: false }
            StallList { id: liked; objectName: "likedStalls"; visible: false }
            LoadingItem {
                id: status
                anchors.centerIn: parent
                width: Math.min(parent.width, 560)
            }
        }
    }
    RowLayout {
        x: Theme.gapLarge
        y: parent.height - height - Theme.gapLarge
        width: parent.width - 2 * Theme.gapLarge
        spacing: Theme.gap

        IconButton {
            objectName: "back"
            key: "GAME_BOARD_BACK"
            icon: "back"

            MenuBackBtn {}
        }
        Item { Layout.fillWidth: true; visible: Theme.landscape }
        SecondaryButton {
            objectName: "editStalls"
            Layout.fillWidth: !Theme.landscape
            size: Theme.textNote
            key: "STALL_EDIT"
            handler: "OnEditClick"
            enabled: mineTab.isOn
        }
        SecondaryButton {
            objectName: "joinStall"
            Layout.fillWidth: !Theme.landscape
            size: Theme.textNote
            key: "STALL_JOIN"
            handler: "OnJoinClick"
        }
        PrimaryButton {
            objectName: "createStall"
            Layout.fillWidth: !Theme.landscape
            size: Theme.textNote
            key: "STALL_CREATE"
            handler: "OnCreateClick"
        }
    }
}
