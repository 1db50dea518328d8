import QtQuick
import QtQuick.Layouts
import Xiangqi

// The owner's and managers' members: counts, the muted and blacklist lists, a search, the rows.
StallMemberBoard {
    memberNum: count
    noSpeakNum: mutedCount
    blacklistNum: blackCount
    member: list
    searchText: search.field

    Rectangle { anchors.fill: parent; color: Theme.paper }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge }
        anchors.bottomMargin: Theme.touch + 2 * Theme.gapLarge
        spacing: Theme.gap

        Label { id: count; objectName: "memberCount"; Layout.fillWidth: true; size: Theme.textTitle; title: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            SecondaryButton {
                objectName: "mutedList"
                Layout.fillWidth: true
                key: "STALL_MUTED_LIST"
                handler: "NoSpeakList"
                argument: "0"

                Label { id: mutedCount; objectName: "mutedCount"; anchors.right: parent.right; anchors.rightMargin: Theme.gap; anchors.verticalCenter: parent.verticalCenter; bold: true }
            }
            SecondaryButton {
                objectName: "blackList"
                Layout.fillWidth: true
                key: "STALL_BLACK_LIST"
                handler: "NoSpeakList"
                argument: "1"

                Label { id: blackCount; objectName: "blackCount"; anchors.right: parent.right; anchors.rightMargin: Theme.gap; anchors.verticalCenter: parent.verticalCenter; bold: true }
            }
        }
        MemberSearch { id: search }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SimpleScroller {
                id: list
                objectName: "members"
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
