import QtQuick
import QtQuick.Layouts
import Xiangqi

// A field for the new name, which a rename card pays for.
ChangeNickDialog {
    editBox: field

    Dialog {
        titleKey: "CHANGE_NICK_DIALOG_TITLE"
        width: Theme.landscape ? 760 : 640
        spacing: Theme.gapLarge

        Label {
            Layout.fillWidth: true
            key: "CHANGE_NICK_DIALOG_NOTE"
            size: Theme.textNote
            color: Theme.inkSoft
        }
        Input {
            id: field
            objectName: "nickInput"
            Layout.fillWidth: true
            hintKey: "CHANGE_NICK_DIALOG_HINT"
            icon: "pen"
            maximumLength: 32
            focusItem.firstFocus: true
        }
        PrimaryButton {
            objectName: "confirm"
            Layout.alignment: Qt.AlignHCenter
            key: "COMMON_DIALOG"
            handler: "OnConfirmClick"
        }
    }
}
