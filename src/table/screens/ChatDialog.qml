import QtQuick
import QtQuick.Layouts
import Xiangqi

// The preset messages, one button each.
ChatDialog {
    id: screen

    rowTemplate: row
    container: list

    component Row: ChatItem {
        Layout.fillWidth: true
        implicitHeight: button.implicitHeight
        msgLabel: button.label

        SecondaryButton {
            id: button
            anchors.fill: parent
            handler: "OnPresetClick"
        }
    }

    Component { id: row; Row {} }

    Dialog {
        titleKey: "ChatDialog_Title"
        width: Theme.landscape ? 760 : 640

        ScrollPane {
            id: rows
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.landscape ? 440 : 820

            ColumnLayout {
                id: list
                Layout.fillWidth: true
                spacing: Theme.gapSmall
            }
        }
    }
}
