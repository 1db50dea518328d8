import QtQuick
import QtQuick.Layouts
import Xiangqi

// VIP: what it brings, and a button that buys it or plays one of the videos towards it.
VipDialog {
    labVipDesc: desc
    labTitle: dialog.titleLabel
    labPrice: price
    goAd: videoButton
    goNormal: buyButton
    goVip: crown

    Dialog {
        id: dialog
        width: Theme.landscape ? 820 : 640

        Icon { id: crown; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 120; Layout.preferredHeight: 120; name: "crown"; tint: Theme.gold }
        Label { id: desc; objectName: "vipDesc"; Layout.fillWidth: true; align: Text.AlignHCenter }
        SecondaryButton {
            objectName: "vipRewards"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            key: "VIP_REWARDS"
            handler: "OnSkinViewClick"
        }
        PrimaryButton {
            id: buyButton
            objectName: "buyVip"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            handler: "OnBuyClick"
            caption: price.text
            focusItem.firstFocus: true

            Label { id: price; anchors.centerIn: parent; color: Theme.paperLight; bold: true }
        }
        PrimaryButton {
            id: videoButton
            objectName: "videoVip"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            key: "VIP_VIDEO"
            icon: "play"
            handler: "OnBuyClick"
        }
    }
}
