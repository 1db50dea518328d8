import QtQuick
import QtQuick.Layouts
import Xiangqi

// A flash sale: the skins on offer, all of them for one price or for a few videos.
FlashSalesDialog {
    items: [first, second, third]
    labWatchAd: videoButton.label
    labPrice: buyButton.label
    goAd: videoButton
    goBuy: buyButton

    Dialog {
        titleKey: "FLASH_SALES_TITLE"
        width: Theme.landscape ? 900 : 660

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            FlashSalesItem { id: first; objectName: "saleSkin" }
            FlashSalesItem { id: second }
            FlashSalesItem { id: third }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapLarge

            PrimaryButton {
                id: videoButton
                objectName: "videoFlashSales"
                Layout.preferredWidth: 260
                color: Theme.jade
                icon: "play"
                handler: "OnAdClick"
            }
            PrimaryButton {
                id: buyButton
                objectName: "buyFlashSales"
                Layout.preferredWidth: 260
                handler: "OnBuyClick"
                focusItem.firstFocus: true
            }
        }
    }
}
