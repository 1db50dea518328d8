import QtQuick
import QtQuick.Layouts
import Xiangqi

// The older shop: a tab for bamboo, coins, skins and props, each over its own list.
ShopBoard {
    tabBtn: [bambooTab, coinTab, skinTab, propTab]
    skinTabBtn: [backgroundTab, boardTab, pieceTab]
    bambooScroller: bambooList
    coinScroller: coinList
    skinScroller: skinList
    propScroller: propList
    loading: status

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: 128 }
        spacing: Theme.gap

        TabRow {
            Layout.fillWidth: true

            TabBtn { id: bambooTab; objectName: "shopBambooTab"; key: "SHOP_TAB_BAMBOO"; customArg: "1"; focusItem.firstFocus: true }
            TabBtn { id: coinTab; objectName: "shopCoinTab"; key: "SHOP_TAB_COIN"; customArg: "2" }
            TabBtn { id: skinTab; objectName: "shopSkinTab"; key: "SHOP_TAB_SKIN"; customArg: "3" }
            TabBtn { id: propTab; objectName: "shopPropTab"; key: "SHOP_TAB_PROP"; customArg: "4" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                anchors.fill: parent

                SimpleScroller {
                    id: bambooList
                    objectName: "shopBamboo"
                    anchors.fill: parent
                    lanes: Theme.landscape ? 2 : 1
                    spacing: Theme.gapSmall

                    ShopBambooItem {}
                }
            }
            Item {
                anchors.fill: parent
                visible: false

                SimpleScroller {
                    id: coinList
                    objectName: "shopCoins"
                    anchors.fill: parent
                    lanes: Theme.landscape ? 2 : 1
                    spacing: Theme.gapSmall

                    ShopCoinItem {}
                }
            }
            Item {
                anchors.fill: parent
                visible: false

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.gap

                    TabRow {
                        Layout.fillWidth: true

                        TabBtn { id: backgroundTab; key: "MALL_SKIN_BACKGROUND"; customArg: "100" }
                        TabBtn { id: boardTab; key: "MALL_SKIN_BOARD"; customArg: "200" }
                        TabBtn { id: pieceTab; key: "MALL_SKIN_PIECE"; customArg: "300" }
                    }
                    SimpleScroller {
                        id: skinList
                        objectName: "shopSkins"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        horizontal: Theme.landscape
                        lanes: Theme.landscape ? 1 : 2
                        spacing: Theme.gapSmall

                        MallSkinItem { implicitWidth: 300 }
                    }
                }
            }
            Item {
                anchors.fill: parent
                visible: false

                SimpleScroller {
                    id: propList
                    objectName: "shopProps"
                    anchors.fill: parent
                    lanes: Theme.landscape ? 2 : 1
                    spacing: Theme.gapSmall

                    ShopPropItem {}
                }
            }
            LoadingItem {
                id: status
                anchors.centerIn: parent
                width: Math.min(parent.width, 560)
            }
        }
        IconButton {
            key: "GAME_BOARD_BACK"
            icon: "back"

            MenuBackBtn {}
        }
    }
}
