import QtQuick
import QtQuick.Layouts
import Xiangqi

// The online lobby below the top bar: a row of tabs, and under it the server's four modes, the games on
// this device, or the live desks to watch.
OnlineSelectBoard {
    id: board

    matchBtn: matchTab
    localBtn: localTab
    watchBtn: watchTab
    searchNode: filterPopup
    scroll: desks
    loading: deskStatus
    playerCountLabel: [rankCard.count, fiveCard.count, tenCard.count, twentyCard.count]
    rankCostText: rankCard.cost
    filterText: filterButton.label
    onlineContent: online
    localContent: local

    readonly property bool side: Theme.landscape

    // A mode of the server: its name, its clock, and how many play it now.
    component ModeCard: CardButton {
        id: card

        property alias nameKey: name.key
        property alias noteKey: note.key
        property alias piece: art.source
        readonly property Label count: players
        // The rank card tells its entry here instead.
        readonly property Label cost: note

        handler: "onMatchItemClick"
        anchors.fill: undefined
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: board.side ? 150 : 168

        Picture {
            id: art
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                id: name
                Layout.fillWidth: true
                size: Theme.textTitle
                title: true
                mayShrink: true
            }
            Label {
                id: note
                Layout.fillWidth: true
                size: Theme.textNote
                color: Theme.inkSoft
                mayShrink: true
            }
            Label {
                id: players
                Layout.fillWidth: true
                size: Theme.textNote
                color: Theme.jade
                mayShrink: true
            }
        }
    }

    // A way to play on this device.
    component LocalCard: CardButton {
        property alias nameKey: localName.key
        property alias icon: glyph.name

        anchors.fill: undefined
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 168

        Icon {
            id: glyph
            width: 72
        }
        Label {
            id: localName
            Layout.fillWidth: true
            size: Theme.textTitle
            title: true
            mayShrink: true
        }
    }

    component FilterChoice: SecondaryButton {
        handler: "OnSearchItemClick"
        Layout.fillWidth: true
    }

    ColumnLayout {
        id: page
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        width: Math.min(parent.width - 2 * Theme.margin, board.side ? 1160 : 640)
        height: parent.height - y - Theme.touch - 2 * Theme.gapLarge
        spacing: Theme.gap

        TabRow {
            Layout.fillWidth: true

            TabBtn { id: matchTab; key: "ONLINE_SELECT_BOARD_TAB_MATCH"; customArg: "1"; isOn: true; contents: [matchPanel]; focusItem.firstFocus: true }
            TabBtn { id: localTab; key: "ONLINE_SELECT_BOARD_TAB_LOCAL"; customArg: "2" }
            TabBtn { id: watchTab; key: "ONLINE_SELECT_BOARD_TAB_WATCH"; customArg: "3"; contents: [watchPanel] }
        }

        Item {
            id: online
            Layout.fillWidth: true
            Layout.fillHeight: true

            GridLayout {
                id: matchPanel
                width: parent.width
                columns: board.side ? 2 : 1
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap

                ModeCard {
                    id: rankCard
                    objectName: "rankMode"
                    argument: "1"
                    nameKey: "ONLINE_SELECT_BOARD_FILTER_1"
                    piece: "Piece301/rk"
                }
                ModeCard {
                    id: fiveCard
                    objectName: "fiveMinutes"
                    argument: "2"
                    nameKey: "ONLINE_SELECT_BOARD_FILTER_2"
                    noteKey: "ONLINE_SELECT_BOARD_NOTE_COINS"
                    piece: "Piece301/rp"
                }
                ModeCard {
                    id: tenCard
                    objectName: "tenMinutes"
                    argument: "3"
                    nameKey: "ONLINE_SELECT_BOARD_FILTER_3"
                    noteKey: "ONLINE_SELECT_BOARD_NOTE_COINS"
                    piece: "Piece301/rn"
                }
                ModeCard {
                    id: twentyCard
                    objectName: "twentyMinutes"
                    argument: "4"
                    nameKey: "ONLINE_SELECT_BOARD_FILTER_4"
                    noteKey: "ONLINE_SELECT_BOARD_NOTE_COINS"
                    piece: "Piece301/rr"
                }
            }

            ColumnLayout {
                id: watchPanel
                anchors.fill: parent
                visible: false
                spacing: Theme.gap

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    SecondaryButton {
                        id: filterButton
                        objectName: "filter"
                        Layout.fillWidth: true
                        icon: "menu"
                        handler: "OnSearchNodeClick"
                    }
                    IconButton {
                        objectName: "refresh"
                        key: "ONLINE_SELECT_BOARD_REFRESH"
                        icon: "restart"
                        handler: "OnRefreshClick"
                    }
                }
                // The filter's choices stand in the list's place while they are open.
                GridLayout {
                    id: filterPopup
                    objectName: "filterPopup"
                    Layout.fillWidth: true
                    visible: false
                    columns: board.side ? 3 : 2
                    columnSpacing: Theme.gapSmall
                    rowSpacing: Theme.gapSmall

                    FilterChoice { objectName: "filter0"; argument: "0"; key: "ONLINE_SELECT_BOARD_FILTER_0"; focusItem.firstFocus: true }
                    FilterChoice { objectName: "filter1"; argument: "1"; key: "ONLINE_SELECT_BOARD_FILTER_1" }
                    FilterChoice { objectName: "filter2"; argument: "2"; key: "ONLINE_SELECT_BOARD_FILTER_2" }
                    FilterChoice { objectName: "filter3"; argument: "3"; key: "ONLINE_SELECT_BOARD_FILTER_3" }
                    FilterChoice { objectName: "filter4"; argument: "4"; key: "ONLINE_SELECT_BOARD_FILTER_4" }
                    FilterChoice { objectName: "filter5"; argument: "5"; key: "ONLINE_SELECT_BOARD_FILTER_5" }
                }
                // Holds the choices up against their button while the list is away.
                Item {
                    Layout.fillHeight: true
                    visible: filterPopup.visible
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: !filterPopup.visible

                SimpleScroller {
                    id: desks
                    anchors.fill: parent
                    spacing: Theme.gapSmall
                    lanes: board.side ? 2 : 1

                    WatchListItem {
                        id: cell
                        implicitWidth: 560
                        implicitHeight: 150
                        watchLabel: watchers
                        turnLabel: turns
                        timeLabel: minutes
                        modeLabel: mode
                        playerList: [red, black]

                        CardButton {
                            objectName: "liveDesk"
                            handler: "OnClick"
                            target: cell
                            spacing: Theme.gapSmall

                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 3
                                spacing: Theme.gapSmall

                                PlayerIconItem { id: red; Layout.fillWidth: true; avatarSize: 52; rankName: null; nameSize: Theme.textNote }
                                PlayerIconItem { id: black; Layout.fillWidth: true; avatarSize: 52; rankName: null; nameSize: Theme.textNote }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 2
                                spacing: 0

                                Label { id: mode; Layout.fillWidth: true; size: Theme.textNote; bold: true; color: Theme.cinnabar; mayShrink: true }
                                Label { id: watchers; Layout.fillWidth: true; size: Theme.textSmall; color: Theme.inkSoft; mayShrink: true }
                                Label { id: turns; Layout.fillWidth: true; size: Theme.textSmall; color: Theme.inkSoft; mayShrink: true }
                                Label { id: minutes; Layout.fillWidth: true; size: Theme.textSmall; color: Theme.inkSoft; mayShrink: true }
                            }
                        }
                    }
                }
                LoadingItem {
                    id: deskStatus
                    anchors.fill: parent
                }
                }
            }
        }

        GridLayout {
            id: local
            Layout.fillWidth: true
            visible: false
            columns: board.side ? 2 : 1
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            LocalCard { objectName: "againstComputer"; nameKey: "ONLINE_SELECT_BOARD_COMPUTER"; icon: "computer"; handler: "OnLocalGameClick" }
            LocalCard { objectName: "twoPlayers"; nameKey: "LocalSelectBoard_ScrollView_Mask_content_Item_Frame_BG_Rect_Pattern_Top_Frame_Flag_Green_Label"; icon: "people"; handler: "OnTwoPlayersClick" }
        }
        Item { Layout.fillHeight: true; visible: local.visible }
    }

    IconButton {
        x: Theme.gapLarge
        y: parent.height - height - Theme.gapLarge
        key: "GAME_BOARD_BACK"
        icon: "back"

        MenuBackBtn {}
    }
    IconButton {
        objectName: "lobbyRank"
        x: parent.width - width - Theme.gapLarge
        y: parent.height - height - Theme.gapLarge
        key: "MAIN_BOARD_RANK"
        icon: "trophy"
        handler: "OnRankClick"
    }
}
