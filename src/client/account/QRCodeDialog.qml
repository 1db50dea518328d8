import QtQuick
import QtQuick.Layouts
import Xiangqi

QRCodeDialog {
    imgQRCode: code

    Dialog {
        titleKey: "QR_CODE_TITLE"

        Picture {
            id: code
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 420
            Layout.preferredHeight: 420
        }
        Label {
            Layout.fillWidth: true
            key: "QR_CODE_HINT"
            size: Theme.textNote
            color: Theme.inkSoft
            align: Text.AlignHCenter
        }
    }
}
