import QtQuick
import QtQuick.Layouts
import Xiangqi

// Inside a stall: its number and title, the notice, the desks, and the buttons of the player's duty.
StallMainBoard {
    id: board

    idName: title
    stallNum: desks
    desc: notice
    stallListItem: list
    loading: status
    adTableBtn: deskButton
    adMemberBtn: memberButton
    adStallBtn: stallButton
    likeObj: liked
    dislikeObj: notLiked

    Rectangle { anchors.fill: parent; color: Theme.paper }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge }
        anchors.bottomMargin: (Theme.landscape ? 1 : 2) * (Theme.touch + Theme.gap) + 2 * Theme.gapLarge
        spacing: Theme.gap

        Label { id: title; objectName: "stallTitle"; Layout.fillWidth: true; size: Theme.textTitle; title: true; mayElide: true }
        Label { id: notice; objectName: "stallNotice"; Layout.fillWidth: true; color: Theme.inkSoft }
        Label { id: desks; objectName: "stallDesks"; Layout.fillWidth: true; size: Theme.textNote; color: Theme.cinnabar }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SimpleScroller {
                id: list
                objectName: "stallDesksList"
                anchors.fill: parent
                spacing: Theme.gapSmall
                lanes: Theme.landscape ? 2 : 1

                StallDeskRow {}
            }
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
            Layout.alignment: Qt.AlignBottom
            key: "GAME_BOARD_BACK"
            icon: "back"

            MenuBackBtn {}
        }
        Item { Layout.fillWidth: true; visible: board.alignRight }
        GridLayout {
            Layout.fillWidth: !board.alignRight
            columns: Theme.landscape ? 6 : 3
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Action { objectName: "searchDesk"; key: "STALL_SEARCH"; handler: "OnSearchOnClick" }
            Action { objectName: "donateDesk"; key: "STALL_DONATE"; handler: "OnDonateOnClick" }
            Action {
                objectName: "favoriteStall"
                handler: "OnLickClick"
                key: "STALL_FAVORITE"

                Icon { id: liked; objectName: "liked"; name: "starFilled"; tint: Theme.gold; x: 10; anchors.verticalCenter: parent.verticalCenter; width: 30; visible: false }
                Icon { id: notLiked; name: "star"; x: 10; anchors.verticalCenter: parent.verticalCenter; width: 30 }
            }
            Action { id: memberButton; objectName: "stallMembers"; key: "STALL_MEMBERS_BUTTON"; handler: "OnMemberClick" }
            Action { id: deskButton; objectName: "manageDesks"; key: "STALL_DESKS_BUTTON"; handler: "OnDeskBoardClick" }
            Action { id: stallButton; objectName: "editStall"; key: "STALL_EDIT_BUTTON"; handler: "OnCreateDeskClick" }
        }
    }

    component Action: SecondaryButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 180
        size: Theme.textNote
    }
}
