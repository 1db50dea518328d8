import QtQuick
import QtQuick.Layouts
import Xiangqi

// The server writes both texts, so they are plain and may be of any length.
ActivityNoticeDialog {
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
                objectName: "noticeContent"
                Layout.fillWidth: true
            }
        }
        PrimaryButton {
            id: confirm
            objectName: "noticeConfirm"
            focusItem.firstFocus: true
            Layout.alignment: Qt.AlignHCenter
            key: "COMMON_DIALOG"
        }
    }
}
