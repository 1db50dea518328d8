import QtQuick
import QtQuick.Layouts
import Xiangqi

// The new-year box: the coins it holds and its price.
NewYearGiftDialog {
    coinLabel: coins
    prizeLabel: price

    Dialog {
        titleKey: "NEW_YEAR_TITLE"
        width: Theme.landscape ? 760 : 600

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Picture { source: "ItemIcon/coins_large"; Layout.preferredWidth: 140; Layout.preferredHeight: 140 }
            Label { id: coins; size: Theme.textDisplay; bold: true; color: Theme.cinnabar }
        }
        PrimaryButton {
            objectName: "buyNewYearBox"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            handler: "OnGetClick"
            caption: price.text
            focusItem.firstFocus: true

            Label { id: price; anchors.centerIn: parent; color: Theme.paperLight; bold: true }
        }
    }
}
