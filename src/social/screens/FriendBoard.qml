import QtQuick
import QtQuick.Layouts
import Xiangqi

// The friend board below the top bar: three tabs, the search field with the message and invite buttons,
// and under them the page of the tab or of the search.
FriendBoard {
    id: board

    tabFriend: friendTab
    tabFollow: followTab
    tabFan: fanTab
    loadingItem: friendStatus
    friendScroll: friends
    followBoard: follows
    friendPage: friendArea
    followOrFanPage: follows
    searchPage: searchPane
    searchPage_tv: wideSearch
    input: field
    msgRedHot: messageBadge
    searchNode: searchPane
    searchNode_TV: wideSearch
    req: requestPane
    reqContent: requestRows
    reqItem: requestRow

    readonly property bool side: Theme.landscape
    readonly property int lanes: side ? 2 : 1

    component Heading: Label {
        Layout.fillWidth: true
        visible: false
        size: Theme.textNote
        color: Theme.inkSoft
        bold: true
    }

    Component { id: requestRow; FriendRow { kind: FriendListItemBase.Request; Layout.fillWidth: true } }
    Component { id: strangerRow; FriendRow { kind: FriendListItemBase.Stranger; Layout.fillWidth: true } }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: 128; bottomMargin: Theme.touch + 2 * Theme.gapLarge }
        spacing: Theme.gap

        TabRow {
            Layout.fillWidth: true

            TabBtn { id: friendTab; objectName: "friendTab"; key: "FRIEND_BOARD_TAB_FRIENDS"; customArg: "1"; focusItem.firstFocus: true }
            TabBtn { id: followTab; objectName: "followTab"; key: "FRIEND_BOARD_TAB_FOLLOWS"; customArg: "2" }
            TabBtn {
                id: fanTab
                objectName: "fanTab"
                key: "FRIEND_BOARD_TAB_FANS"
                customArg: "3"

                RedPoint { id: fansBadge; objectName: "newFans" }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Input {
                id: field
                objectName: "searchInput"
                Layout.fillWidth: true
                hintKey: "FRIEND_BOARD_SEARCH_HINT"
                icon: board.side ? "search" : ""
                maximumLength: 16
            }
            IconButton { objectName: "search"; key: "FRIEND_BOARD_SEARCH"; icon: "search"; handler: "OnFriendPageEndEdit" }
            IconButton {
                objectName: "messages"
                key: "FRIEND_BOARD_MESSAGES"
                icon: "chat"
                color: Theme.cinnabar
                handler: "OnChatClick"

                RedPoint { id: messageBadge; objectName: "messageBadge" }
            }
            IconButton { objectName: "invite"; key: "FRIEND_BOARD_INVITE"; icon: "share"; handler: "OnInviteFriendClick" }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The requests while any wait, else the friends.
            Item {
                id: friendArea
                anchors.fill: parent

                ScrollPane {
                    id: requestPane
                    anchors.fill: parent
                    visible: false
                    spacing: Theme.gapSmall

                    Heading { key: "FRIEND_BOARD_REQUESTS"; visible: true }
                    GridLayout {
                        id: requestRows
                        Layout.fillWidth: true
                        columns: board.lanes
                        columnSpacing: Theme.gapSmall
                        rowSpacing: Theme.gapSmall
                    }
                }
                SimpleScroller {
                    id: friends
                    objectName: "friends"
                    anchors.fill: parent
                    visible: false
                    // A friend's row has the most buttons: two side by side only where both have room.
                    lanes: width >= 1500 ? 2 : 1
                    spacing: Theme.gapSmall

                    FriendRow { kind: FriendListItemBase.Friend }
                }
                LoadingItem {
                    id: friendStatus
                    anchors.centerIn: parent
                    width: Math.min(parent.width, 560)
                }
            }

            FollowPage {
                id: follows
                anchors.fill: parent
                visible: false
                ownTabs: false
                redPoint: fansBadge
            }

            // Upright: the players found, page by page, then the recommended.
            SearchNode {
                id: searchPane
                anchors.fill: parent
                visible: false
                editBox: field
                searchItem: strangerRow
                searchResult: resultsHeading
                searchRows: resultRows
                getMoreObj: more
                recommend: recommendHeading
                recommendRows: recommendedRows

                ScrollPane {
                    anchors.fill: parent
                    spacing: Theme.gapSmall

                    Heading { id: resultsHeading; key: "SEARCH_NODE_RESULTS" }
                    ColumnLayout { id: resultRows; Layout.fillWidth: true; spacing: Theme.gapSmall }
                    SecondaryButton {
                        id: more
                        objectName: "more"
                        Layout.alignment: Qt.AlignHCenter
                        visible: false
                        key: "SEARCH_NODE_MORE"
                        handler: "OnGetMoreClick"
                        target: searchPane
                    }
                    Heading { id: recommendHeading; key: "SEARCH_NODE_RECOMMEND" }
                    ColumnLayout { id: recommendedRows; Layout.fillWidth: true; spacing: Theme.gapSmall }
                }
            }

            // On its side: the requests or the players found, beside the recommended.
            SearchNode_TV {
                id: wideSearch
                anchors.fill: parent
                visible: false
                editBox: field
                scroller: firstList
                recommendScroller: secondList
                searchResult: wideResultsHeading
                req: wideRequestHeading
                recommend: wideRecommendHeading

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.gap

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        spacing: Theme.gapSmall

                        Heading { id: wideRequestHeading; key: "FRIEND_BOARD_REQUESTS" }
                        Heading { id: wideResultsHeading; key: "SEARCH_NODE_RESULTS" }
                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            SimpleScroller {
                                id: firstList
                                objectName: "wideResults"
                                anchors.fill: parent
                                spacing: Theme.gapSmall

                                FriendRow { searchPage: true }
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        spacing: Theme.gapSmall

                        Heading { id: wideRecommendHeading; key: "SEARCH_NODE_RECOMMEND" }
                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            SimpleScroller {
                                id: secondList
                                objectName: "wideRecommended"
                                anchors.fill: parent
                                spacing: Theme.gapSmall

                                FriendRow { searchPage: true }
                            }
                        }
                    }
                }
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
