import QtQuick
import QtQuick.Layouts
import Xiangqi

// A pack of the bamboo store: its picture, name and amount, the first-purchase mark and the price.
StoreListItemBase {
    implicitHeight: 150
    goodsName: name
    goodsDes: amount
    goodsSprite: picture
    goodsMoney: price
    firstPayObj: mark
    flagText: markText

    Card {
        Picture { id: picture; Layout.preferredWidth: 110; Layout.preferredHeight: 110 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label { id: name; Layout.fillWidth: true; title: true; mayShrink: true }
            Label { id: amount; bold: true; color: Theme.jade }
            Rectangle {
                id: mark
                implicitWidth: Math.min(markText.implicitWidth + 2 * Theme.gapSmall, parent.width)
                implicitHeight: 36
                radius: height / 2
                color: Theme.cinnabar

                Label { id: markText; anchors.fill: parent; anchors.leftMargin: Theme.gapSmall; anchors.rightMargin: Theme.gapSmall; size: Theme.textSmall; color: Theme.paperLight; bold: true; mayShrink: true; align: Text.AlignHCenter }
            }
        }
        PrimaryButton {
            objectName: "buyPack"
            Layout.preferredWidth: 200
            handler: "DoClick"
            caption: price.text

            Label { id: price; anchors.centerIn: parent; color: Theme.paperLight; bold: true; mayShrink: true }
        }
    }
}
