import QtQuick
import QtQuick.Layouts
import Xiangqi

// Cards of the older shop, or the removal of adverts.
ShopPropItemBase {
    implicitHeight: 136
    propIcon: picture
    countText: amount
    costIcon: currency
    costText: price

    Card {
        Picture { id: picture; Layout.preferredWidth: 104; Layout.preferredHeight: 104 }
        Label { id: amount; Layout.fillWidth: true; bold: true; color: Theme.cinnabar; mayShrink: true }
        PrimaryButton {
            objectName: "shopBuyProp"
            Layout.preferredWidth: 220
            handler: "OnBuyClick"
            caption: price.text

            RowLayout {
                anchors.centerIn: parent
                spacing: 4

                Picture { id: currency; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
                Label { id: price; color: Theme.paperLight; bold: true; mayShrink: true }
            }
        }
    }
}
