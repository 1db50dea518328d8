import QtQuick
import QtQuick.Layouts
import Xiangqi

BigCommonDialog {
    longContent: offer
    shortContent: taken

    Dialog {
        titleKey: "BIG_DIALOG_TITLE"
        spacing: Theme.gapLarge

        Picture {
            Layout.alignment: Qt.AlignHCenter
            source: "ItemIcon/coins_large"
        }
        Label {
            id: offer
            Layout.fillWidth: true
            key: "BIG_DIALOG_LONG"
            align: Text.AlignHCenter
        }
        Label {
            id: taken
            Layout.fillWidth: true
            key: "BIG_DIALOG_SHORT"
            align: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "bigDialogButton"
            Layout.alignment: Qt.AlignHCenter
            key: "COMMON_DIALOG"
            handler: "OnClick"
        }
    }
}
