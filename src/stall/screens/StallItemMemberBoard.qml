import QtQuick
import QtQuick.Layouts
import Xiangqi

// The members, or the muted or blacklisted ones, with a search.
StallItemMemberBoard {
    memberNum: count
    member: list
    searchText: search.field

    Rectangle { anchors.fill: parent; color: Theme.paper }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge }
        anchors.bottomMargin: Theme.touch + 2 * Theme.gapLarge
        spacing: Theme.gap

        Label { id: count; objectName: "memberListCount"; Layout.fillWidth: true; size: Theme.textTitle; title: true }
        MemberSearch { id: search }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SimpleScroller {
                id: list
                objectName: "memberList"
                anchors.fill: parent
                spacing: Theme.gapSmall
                lanes: Theme.landscape ? 2 : 1

                StallMemberRow {}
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
