import QtQuick
import QtQuick.Layouts
import Xiangqi

// Time without adverts: what it does, the days left, its price.
RemoveAdsDialog {
    priceLabel: price
    remainLabel: remain
    btnRemoveAds: buy

    Dialog {
        titleKey: "REMOVE_ADS_TITLE"
        width: Theme.landscape ? 820 : 640

        Icon { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 120; Layout.preferredHeight: 120; name: "noads"; tint: Theme.cinnabar }
        Label { Layout.fillWidth: true; key: "REMOVE_ADS_TEXT"; align: Text.AlignHCenter }
        Label { id: remain; objectName: "daysLeft"; Layout.fillWidth: true; align: Text.AlignHCenter; bold: true; color: Theme.jade }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapLarge

            SecondaryButton {
                objectName: "restore"
                Layout.preferredWidth: 252
                key: "REMOVE_ADS_RESTORE"
                handler: "OnRestoreClick"
            }
            PrimaryButton {
                id: buy
                objectName: "buyRemoveAds"
                Layout.preferredWidth: 252
                handler: "OnConfirmClick"
                caption: price.text
                focusItem.firstFocus: true

                Label { id: price; anchors.centerIn: parent; color: Theme.paperLight; bold: true }
            }
        }
    }
}
