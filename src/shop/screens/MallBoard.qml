import QtQuick
import QtQuick.Layouts
import Xiangqi

// The mall: a page for each bottom tab. Upright the lists run down in one or two columns; on its side
// they have more columns.
MallBoard {
    id: board

    tags: [skinTab, propTab, payTab]
    pages: [skinPage, propPage, payPage]
    labPayTitle: payTitle

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: 128 }
        spacing: Theme.gap

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SkinPage {
                id: skinPage
                anchors.fill: parent
                visible: false
                scroller: skinList
                tags: [backgroundTab, boardTab, pieceTab]

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.gap

                    TabRow {
                        Layout.fillWidth: true

                        TabBtn { id: backgroundTab; objectName: "backgroundTab"; key: "MALL_SKIN_BACKGROUND"; customArg: "100" }
                        TabBtn { id: boardTab; objectName: "boardTab"; key: "MALL_SKIN_BOARD"; customArg: "200" }
                        TabBtn { id: pieceTab; objectName: "pieceTab"; key: "MALL_SKIN_PIECE"; customArg: "300" }
                    }
                    SimpleScroller {
                        id: skinList
                        objectName: "skins"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        // On its side the cells stand in one row that runs sideways.
                        horizontal: Theme.landscape
                        lanes: Theme.landscape ? 1 : 2
                        spacing: Theme.gapSmall

                        MallSkinItem { implicitWidth: 300 }
                    }
                }
            }
            PropPage {
                id: propPage
                anchors.fill: parent
                visible: false
                scroller: propList

                SimpleScroller {
                    id: propList
                    objectName: "props"
                    anchors.fill: parent
                    lanes: Theme.landscape ? 2 : 1
                    spacing: Theme.gapSmall

                    MallPropItem {}
                }
            }
            PayPage {
                id: payPage
                anchors.fill: parent
                visible: false
                scroller: payList
                loading: payStatus
                tabs: [coinTab, bambooTab]

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.gap

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gap

                        Label { id: payTitle; title: true; size: Theme.textTitle; mayShrink: true }
                        TabRow {
                            Layout.fillWidth: true

                            TabBtn { id: coinTab; objectName: "coinTab"; key: "MALL_SUBTAB_COIN"; customArg: "0" }
                            TabBtn { id: bambooTab; objectName: "bambooTab"; key: "MALL_SUBTAB_BAMBOO"; customArg: "1" }
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        SimpleScroller {
                            id: payList
                            objectName: "packs"
                            anchors.fill: parent
                            lanes: Theme.landscape ? 2 : 1
                            spacing: Theme.gapSmall

                            MallPayItem {}
                        }
                        LoadingItem {
                            id: payStatus
                            anchors.centerIn: parent
                            width: Math.min(parent.width, 560)
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            IconButton {
                key: "GAME_BOARD_BACK"
                icon: "back"

                MenuBackBtn {}
            }
            TabRow {
                Layout.fillWidth: true

                TabBtn { id: skinTab; objectName: "skinTab"; key: "MALL_TAB_SKIN"; customArg: "0"; focusItem.firstFocus: true }
                TabBtn { id: propTab; objectName: "propTab"; key: "MALL_TAB_PROP"; customArg: "1" }
                TabBtn {
                    id: payTab
                    objectName: "payTab"
                    key: "MALL_TAB_PAY"
                    customArg: "2"

                    MallRedPoint { goRedPoint: freeDot }
                    RedDot { id: freeDot; x: parent.width - width - 8; y: 4 }
                }
            }
        }
    }
}
