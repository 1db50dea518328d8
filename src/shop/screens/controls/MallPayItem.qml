import QtQuick
import QtQuick.Layouts
import Xiangqi

// Coins or bamboo on the pay page: what it gives, and its price or its wait.
MallPayItemBase {
    id: cell

    implicitHeight: 136
    labAmount: amount
    labTitle: title
    labCurrencyAmount: price
    labOrderAmount: money
    labFirstPayAmount: bonus
    labFreeAdDownTime: wait
    objFirstPay: bonusBadge
    objPay: buy
    objFreePay: free
    objPropText: priceRow
    objOrderText: money
    objAdIcon: videoMark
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
            RowLayout {
                spacing: Theme.gapSmall

                Label { id: amount; bold: true; color: Theme.cinnabar }
                Rectangle {
                    id: bonusBadge
                    implicitWidth: bonus.implicitWidth + 2 * Theme.gapSmall
                    implicitHeight: 36
                    radius: height / 2
                    color: Theme.cinnabar

                    Label {
                        id: bonus
                        anchors.centerIn: parent
                        size: Theme.textSmall
                        color: Theme.paperLight
                        bold: true
                    }
                }
            }
        }
        PrimaryButton {
            id: buy
            objectName: "buy"
            Layout.preferredWidth: 200
            handler: "OnBuyClick"
            caption: money.visible ? money.text : price.text

            RowLayout {
                id: priceRow
                anchors.centerIn: parent
                spacing: 4

                Picture { id: currency; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
                Label { id: price; color: Theme.paperLight; bold: true; mayShrink: true }
            }
            Label {
                id: money
                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                align: Text.AlignHCenter
                color: Theme.paperLight
                bold: true
                mayShrink: true
            }
        }
        PrimaryButton {
            id: free
            objectName: "free"
            Layout.preferredWidth: 200
            color: Theme.jade
            handler: "OnFreeClick"
            caption: wait.text

            RowLayout {
                anchors.centerIn: parent
                spacing: 4

                Icon { id: videoMark; name: "play"; tint: Theme.paperLight; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
                Label { id: wait; color: Theme.paperLight; bold: true; mayShrink: true }
            }
        }
    }
}
