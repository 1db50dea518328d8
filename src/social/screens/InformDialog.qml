import QtQuick
import QtQuick.Layouts
import Xiangqi

// A report: one reason of five, and what happened.
InformDialog {
    toggleGroup: reasons
    informInputField: field
    hint: lengthHint

    ToggleGroup { id: reasons }

    component Reason: CheckToggle {
        group: reasons
        Layout.fillWidth: true
        size: Theme.textNote
    }

    Dialog {
        titleKey: "INFORM_DIALOG_TITLE"
        width: Theme.landscape ? 900 : 640

        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 3 : 2
            columnSpacing: Theme.gap
            rowSpacing: 0

            Reason { objectName: "reason1"; argument: "1"; key: "INFORM_DIALOG_REASON_1"; focusItem.firstFocus: true }
            Reason { objectName: "reason2"; argument: "2"; key: "INFORM_DIALOG_REASON_2" }
            Reason { objectName: "reason3"; argument: "3"; key: "INFORM_DIALOG_REASON_3" }
            Reason { objectName: "reason4"; argument: "4"; key: "INFORM_DIALOG_REASON_4" }
            Reason { objectName: "reason5"; argument: "5"; key: "INFORM_DIALOG_REASON_5" }
        }
        Input {
            id: field
            objectName: "informInput"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.landscape ? 150 : 220
            paragraph: true
            hintKey: "INFORM_DIALOG_HINT"
            maximumLength: 200
        }
        Label {
            id: lengthHint
            Layout.fillWidth: true
            size: Theme.textSmall
            color: Theme.inkSoft
        }
        PrimaryButton {
            objectName: "confirm"
            Layout.alignment: Qt.AlignHCenter
            key: "INFORM_DIALOG_CONFIRM"
            handler: "OnConfirmClick"
        }
    }
}
