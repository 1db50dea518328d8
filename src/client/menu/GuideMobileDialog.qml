import QtQuick
import QtQuick.Layouts
import Xiangqi

GuideMobileDialog {
    imgQRCode: code

    Dialog {
        titleKey: "GUIDE_TITLE"

        Picture {
            id: code
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 360
            Layout.preferredHeight: 360

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: Theme.stroke
                border.color: Theme.rule
            }
        }
        Label {
            Layout.fillWidth: true
            key: "GUIDE_TEXT"
            align: Text.AlignHCenter
        }
    }
}
