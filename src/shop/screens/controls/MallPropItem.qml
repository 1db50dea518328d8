import QtQuick
import QtQuick.Layouts
import Xiangqi

// A prop of the mall: what it is, how many, and its price.
MallPropItemBase {
    implicitHeight: 136
    labAmount: amount
    labTitle: title
    labCurrencyAmount: price
    sprIcon: picture
    sprCurrencyIcon: currency

    Card {
        Picture {
            id: picture
            Layout.preferredWidth: 104
            Layout.preferredHeight: 104
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label { id: title; Layout.fillWidth: true; title: true; mayShrink: true }
            Label { id: amount; bold: true; color: Theme.cinnabar }
        }
        PrimaryButton {
            objectName: "buy"
            Layout.preferredWidth: 200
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
