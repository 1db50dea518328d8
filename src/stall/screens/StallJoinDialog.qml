import QtQuick
import QtQuick.Layouts
import Xiangqi

// One of three panels: a stall's number to join, a new stall's title, or a locked desk's password.
StallJoinDialog {
    joinObj: joinPanel
    establishObj: createPanel
    passwdObj: passwordPanel
    createMoney: cost
    inputNumber: numberField
    inputName: nameField
    inputPasswd: passwordField
    titleText: dialog.titleLabel

    Dialog {
        id: dialog
        width: Theme.landscape ? 760 : 640
        spacing: Theme.gapLarge

        ColumnLayout {
            id: joinPanel
            Layout.fillWidth: true
            spacing: Theme.gapLarge

            Input {
                id: numberField
                objectName: "stallNumberInput"
                Layout.fillWidth: true
                hintKey: "STALL_JOIN_HINT"
                icon: "search"
                maximumLength: 10
            }
            PrimaryButton {
                objectName: "confirmJoin"
                Layout.alignment: Qt.AlignHCenter
                key: "STALL_JOIN"
                handler: "OnJoinClick"
            }
        }
        ColumnLayout {
            id: createPanel
            Layout.fillWidth: true
            spacing: Theme.gapLarge

            Input {
                id: nameField
                objectName: "stallNameInput"
                Layout.fillWidth: true
                hintKey: "STALL_CREATE_HINT"
                icon: "pen"
                maximumLength: 16
            }
            Label { id: cost; Layout.fillWidth: true; size: Theme.textNote; color: Theme.inkSoft }
            PrimaryButton {
                objectName: "confirmCreate"
                Layout.alignment: Qt.AlignHCenter
                key: "STALL_CREATE"
                handler: "OnCreateClick"
            }
        }
        ColumnLayout {
            id: passwordPanel
            Layout.fillWidth: true
            spacing: Theme.gapLarge

            Input {
                id: passwordField
                objectName: "deskPasswordInput"
                Layout.fillWidth: true
                hintKey: "STALL_PASSWORD_HINT"
                icon: "lock"
                maximumLength: 16
                secret: true
            }
            PrimaryButton {
                objectName: "confirmPassword"
                Layout.alignment: Qt.AlignHCenter
                key: "COMMON_DIALOG"
                handler: "InputPasswd"
            }
        }
    }
}
