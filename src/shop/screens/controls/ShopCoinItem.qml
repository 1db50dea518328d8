import QtQuick
import QtQuick.Layouts
import Xiangqi

// Coins of the older shop, for bamboo or for a video.
ShopCoinItemBase {
    implicitHeight: 136
    freeBtn: free
    buyBtn: buy
    countText: amount
    costText: price

    Card {
        Picture { source: "ItemIcon/coins_medium"; Layout.preferredWidth: 104; Layout.preferredHeight: 104 }
        Label { id: amount; Layout.fillWidth: true; bold: true; color: Theme.cinnabar; mayShrink: true }
        PrimaryButton {
            id: buy
            objectName: "shopBuyCoins"
            Layout.preferredWidth: 200
            handler: "OnBuyClick"
            caption: price.text

            RowLayout {
                anchors.centerIn: parent
                spacing: 4

                Picture { source: "ItemIcon/bamboo"; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
                Label { id: price; color: Theme.paperLight; bold: true }
            }
        }
        PrimaryButton { id: free; objectName: "shopFreeCoins"; Layout.preferredWidth: 200; color: Theme.jade; key: "MALL_FREE"; icon: "play"; handler: "OnAdClick" }
    }
}
