import QtQuick
import QtQuick.Layouts
import Xiangqi

// A bamboo pack of the older shop.
ShopBambooItemBase {
    implicitHeight: 136
    bambooIcon: picture
    freeBtn: free
    buyBtn: buy
    countText: amount
    costText: buy.label
    firstPayObj: mark

    Card {
        Picture { id: picture; Layout.preferredWidth: 104; Layout.preferredHeight: 104 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label { id: amount; bold: true; color: Theme.jade; mayShrink: true }
            Rectangle {
                id: mark
                implicitWidth: markText.implicitWidth + 2 * Theme.gapSmall
                implicitHeight: 36
                radius: height / 2
                color: Theme.cinnabar

                Label { id: markText; anchors.centerIn: parent; key: "UI_MALLPAYITEM_UPDATECELL_1"; size: Theme.textSmall; color: Theme.paperLight; bold: true }
            }
        }
        PrimaryButton { id: buy; objectName: "shopBuyPack"; Layout.preferredWidth: 220; handler: "OnBuyClick" }
        PrimaryButton { id: free; objectName: "shopFreePack"; Layout.preferredWidth: 220; color: Theme.jade; key: "MALL_FREE"; icon: "play"; handler: "OnAdClick" }
    }
}
