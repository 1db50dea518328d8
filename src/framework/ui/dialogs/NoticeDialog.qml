import QtQuick
import QtQuick.Layouts
import Xiangqi

NoticeDialog {
    titleText: dialog.titleLabel
    contentText: message
    btnConfirm: confirm

    Dialog {
        id: dialog
        width: Theme.landscape ? 860 : 640
        spacing: Theme.gapLarge

        ScrollPane {
            Layout.fillWidth: true
            Layout.maximumHeight: Theme.landscape ? 380 : 760

            Label {
                id: message
                Layout.fillWidth: true
            }
        }
        PrimaryButton {
            id: confirm
            focusItem.firstFocus: true
            Layout.alignment: Qt.AlignHCenter
            key: "COMMON_DIALOG"
        }
    }
}
