import QtQuick
import QtQuick.Layouts
import Xiangqi

// The follow board's list: the players one follows with their games, or one's fans with how long ago
// each began. With `ownTabs` it brings the two tabs, the second with the badge of new fans; the friend
// board has tabs of its own.
FollowBoard {
    id: page

    property bool ownTabs: true
    // The room that the board leaves around the list: below the top bar, and above its back button.
    property real inset: 0
    property real topInset: 0
    property real bottomInset: 0

    tabFollow: ownTabs ? followTab : null
    tabFollower: ownTabs ? fansTab : null
    loading: status
    redPoint: fansBadge
    scroll: list

    ColumnLayout {
        anchors { fill: parent; leftMargin: page.inset; rightMargin: page.inset; topMargin: page.topInset; bottomMargin: page.bottomInset }
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            visible: page.ownTabs
            key: "FOLLOW_BOARD_TITLE"
            size: Theme.textTitle
            title: true
        }
        TabRow {
            Layout.fillWidth: true
            visible: page.ownTabs

            TabBtn { id: followTab; objectName: "followTab"; key: "FOLLOW_BOARD_TAB_FOLLOW"; customArg: "1"; focusItem.firstFocus: true }
            TabBtn {
                id: fansTab
                objectName: "fansTab"
                key: "FOLLOW_BOARD_TAB_FANS"
                customArg: "2"

                RedPoint { id: fansBadge; objectName: "newFans" }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SimpleScroller {
                id: list
                objectName: "follows"
                anchors.fill: parent
                spacing: Theme.gapSmall
                lanes: Theme.landscape ? 2 : 1

                FollowerListItemBase {
                    id: row

                    player: who
                    historyBtn: history
                    followTimeLabel: since
                    followBtn: followBack
                    implicitWidth: 560
                    implicitHeight: 120

                    Card {
                        PlayerIconItem {
                            id: who
                            Layout.fillWidth: true
                            avatarSize: 80
                            rankName: null
                        }
                        Label {
                            id: since
                            Layout.maximumWidth: 180
                            size: Theme.textSmall
                            color: Theme.inkSoft
                            mayShrink: true
                        }
                        SecondaryButton {
                            id: followBack
                            objectName: "followBack"
                            implicitWidth: 200
                            size: Theme.textNote
                            key: "FOLLOW_BOARD_FOLLOW_BACK"
                            handler: "OnFollowClick"
                            target: row
                        }
                        IconButton {
                            id: history
                            objectName: "history"
                            key: "FOLLOW_BOARD_HISTORY"
                            icon: "book"
                            handler: "OnHistoryClick"
                            target: row
                        }
                    }
                }
            }
            LoadingItem {
                id: status
                anchors.centerIn: parent
                width: Math.min(parent.width, 560)
            }
        }
    }
}
