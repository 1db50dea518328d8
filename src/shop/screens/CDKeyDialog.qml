import QtQuick
import QtQuick.Layouts
import Xiangqi

// A code to exchange for coins or items.
CDKeyDialog {
    inputField: code

    Dialog {
        titleKey: "CDKEY_TITLE"
        width: Theme.landscape ? 760 : 600

        Input {
            id: code
            objectName: "code"
            Layout.fillWidth: true
            hintKey: "CDKEY_HINT"
            maximumLength: 32
            focusItem.firstFocus: true
        }
        PrimaryButton {
            objectName: "redeem"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 280
            key: "CDKEY_ENTER"
            handler: "OnEnterClick"
        }
    }
}
