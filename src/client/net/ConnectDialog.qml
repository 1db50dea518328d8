import QtQuick
import QtQuick.Layouts
import Xiangqi

ConnectDialog {
    trouble: troubleLabel

    Dialog {
        width: 560
        closable: false

        Spinner {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 72
            Layout.preferredHeight: 72
        }
        Label {
            Layout.fillWidth: true
            key: "CONNECT_TITLE"
            size: Theme.textButton
            bold: true
            align: Text.AlignHCenter
        }
        Label {
            id: troubleLabel
            Layout.fillWidth: true
            size: Theme.textNote
            color: Theme.inkSoft
            align: Text.AlignHCenter
        }
    }
}
