import QtQuick
import QtQuick.Layouts
import Xiangqi

DisconnectDialog {
    Dialog {
        titleKey: "DISCONNECT_TITLE"
        closeHandler: "OnCloseClick"
        spacing: Theme.gapLarge

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96
            name: "signal0"
            tint: Theme.cinnabar
        }
        Label {
            Layout.fillWidth: true
            key: "DISCONNECT_TEXT"
            align: Text.AlignHCenter
        }
        PrimaryButton {
            id: understood
            focusItem.firstFocus: true
            Layout.alignment: Qt.AlignHCenter
            key: "COMMON_DIALOG"
            handler: "OnCloseClick"
        }
    }
}
