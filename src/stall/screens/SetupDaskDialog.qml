import QtQuick
import QtQuick.Layouts
import Xiangqi

// A desk's description, or its password: none opens the desk.
SetupDaskDialog {
    descObj: descPanel
    passwdObj: passwordPanel
    inputDesc: descField
    inputPasswd: passwordField
    titleText: dialog.titleLabel

    Dialog {
        id: dialog
        width: Theme.landscape ? 760 : 640
        spacing: Theme.gapLarge

        ColumnLayout {
            id: descPanel
            Layout.fillWidth: true
            spacing: Theme.gapLarge

            Input { id: descField; objectName: "deskDescInput"; Layout.fillWidth: true; hintKey: "STALL_DESC_HINT"; icon: "pen"; maximumLength: 16 }
            PrimaryButton { objectName: "saveDesc"; Layout.alignment: Qt.AlignHCenter; key: "COMMON_DIALOG"; handler: "OnChangeDescClick" }
        }
        ColumnLayout {
            id: passwordPanel
            Layout.fillWidth: true
            spacing: Theme.gapLarge

            Input { id: passwordField; objectName: "deskPasswdInput"; Layout.fillWidth: true; hintKey: "STALL_NEW_PASSWORD_HINT"; icon: "lock"; maximumLength: 16 }
            PrimaryButton { objectName: "savePassword"; Layout.alignment: Qt.AlignHCenter; key: "COMMON_DIALOG"; handler: "OnChangePasswdClick" }
        }
    }
}
