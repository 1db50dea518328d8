import QtQuick
import QtQuick.Layouts
import Xiangqi

// The coin fields of a mode, cheapest first, and a quick start.
ChooseFieldDialog {
    costText: [field0.cost, field1.cost, field2.cost]
    coinLimitText: [field0.limit, field1.limit, field2.limit]

    component Field: CardButton {
        property alias nameKey: name.key
        readonly property Label cost: costLabel
        readonly property Label limit: limitLabel

        handler: "OnFieldClick"
        anchors.fill: undefined
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.landscape ? 220 : 136

        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 1 : 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gapSmall

            Label {
                id: name
                Layout.fillWidth: true
                Layout.columnSpan: Theme.landscape ? 1 : 2
                size: Theme.textTitle
                title: true
                mayShrink: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Picture { source: "ItemIcon/coin"; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
                Label { id: costLabel; bold: true; color: Theme.cinnabar }
            }
            Label {
                id: limitLabel
                Layout.fillWidth: true
                size: Theme.textNote
                color: Theme.inkSoft
                mayShrink: true
            }
        }
    }

    Dialog {
        titleKey: "CHOOSE_FIELD_DIALOG_TITLE"
        width: Theme.landscape ? 1000 : 640

        Label {
            Layout.fillWidth: true
            key: "CHOOSE_FIELD_DIALOG_NOTE"
            size: Theme.textNote
            color: Theme.inkSoft
            align: Text.AlignHCenter
        }
        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 3 : 1
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Field { id: field0; objectName: "field0"; argument: "0"; nameKey: "CHOOSE_FIELD_DIALOG_FIELD_0"; focusItem.firstFocus: true }
            Field { id: field1; objectName: "field1"; argument: "1"; nameKey: "CHOOSE_FIELD_DIALOG_FIELD_1" }
            Field { id: field2; objectName: "field2"; argument: "2"; nameKey: "CHOOSE_FIELD_DIALOG_FIELD_2" }
        }
        PrimaryButton {
            objectName: "quickStart"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 420
            key: "CHOOSE_FIELD_DIALOG_QUICK_START"
            icon: "play"
            handler: "OnQuickStartClick"
        }
    }
}
