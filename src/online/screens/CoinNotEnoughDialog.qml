import QtQuick
import QtQuick.Layouts
import Xiangqi

// Too few coins for the field: coins for a video, or the cheapest field.
CoinNotEnoughDialog {
    coinLabel: reward
    goAd: video

    Dialog {
        titleKey: "COIN_NOT_ENOUGH_DIALOG_TITLE"
        width: Theme.landscape ? 760 : 640

        Label {
            Layout.fillWidth: true
            key: "COIN_NOT_ENOUGH_DIALOG_TEXT"
            align: Text.AlignHCenter
        }
        // Only where videos are offered.
        Item {
            id: video
            Layout.fillWidth: true
            implicitHeight: videoColumn.implicitHeight

            ColumnLayout {
                id: videoColumn
                width: parent.width
                spacing: Theme.gapSmall

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall

                    Picture { source: "ItemIcon/coins_medium"; Layout.preferredWidth: 72; Layout.preferredHeight: 72 }
                    Label { text: "+"; size: Theme.textTitle; bold: true; color: Theme.cinnabar }
                    Label { id: reward; size: Theme.textTitle; bold: true; color: Theme.cinnabar }
                }
                PrimaryButton {
                    objectName: "watchVideo"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 420
                    key: "COIN_NOT_ENOUGH_DIALOG_VIDEO"
                    icon: "play"
                    handler: "OnWatchADClick"
                    focusItem.firstFocus: true
                }
            }
        }
        SecondaryButton {
            objectName: "toShop"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 420
            key: "MAIN_BOARD_SHOP"
            handler: "OnToShopClick"
        }
        SecondaryButton {
            objectName: "primaryField"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 420
            key: "COIN_NOT_ENOUGH_DIALOG_PRIMARY"
            handler: "OnPrimaryFieldClick"
        }
    }
}
