import QtQuick
import QtQuick.Layouts
import Xiangqi

// The one-time pack: its rewards, and a button that buys it or plays the video for it.
FirstPayDialog {
    icons: [first, second, third]
    objTitle: banner
    objAd: videoButton
    objNormal: buyButton
    labTitle: note
    labPrice: price

    Dialog {
        titleKey: "FIRST_PAY_TITLE"
        width: Theme.landscape ? 820 : 640

        Rectangle {
            id: banner
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: bannerText.implicitWidth + 2 * Theme.gapLarge
            implicitHeight: 56
            radius: height / 2
            color: Theme.cinnabar

            Label { id: bannerText; anchors.centerIn: parent; key: "UI_MALLPAYITEM_UPDATECELL_1"; color: Theme.paperLight; bold: true }
        }
        Label { id: note; Layout.fillWidth: true; align: Text.AlignHCenter }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            CommonItemIcon { id: first }
            CommonItemIcon { id: second }
            CommonItemIcon { id: third }
        }
        PrimaryButton {
            id: buyButton
            objectName: "buyFirstPay"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            handler: "OnBuyClick"
            caption: price.text
            focusItem.firstFocus: true

            Label { id: price; anchors.centerIn: parent; color: Theme.paperLight; bold: true }
        }
        PrimaryButton {
            id: videoButton
            objectName: "videoFirstPay"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            key: "FIRST_PAY_VIDEO"
            icon: "play"
            handler: "OnBuyClick"
        }
    }
}
