import QtQuick
import QtQuick.Layouts
import Xiangqi

CommonDialog {
    titleText: dialog.titleLabel
    contentText: message
    confirmText: confirm.label
    cancelText: cancel.label
    btnConfirm: confirm
    btnCancel: cancel
    goCancelBtn: dialog.closeButton

    Dialog {
        id: dialog
        closeHandler: "OnCloseClick"
        spacing: Theme.gapLarge

        // Servers write some of these messages, so no length may push the buttons off the screen.
        ScrollPane {
            Layout.fillWidth: true
            Layout.maximumHeight: Theme.landscape ? 380 : 760

            Label {
                id: message
                Layout.fillWidth: true
                Layout.minimumHeight: 110
                align: Text.AlignHCenter
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: Theme.gapLarge

            SecondaryButton {
                id: cancel
                Layout.preferredWidth: 252
            }
            PrimaryButton {
                id: confirm
                focusItem.firstFocus: true
                Layout.preferredWidth: 252
            }
        }
    }
}
