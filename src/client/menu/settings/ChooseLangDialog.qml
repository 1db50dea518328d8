import QtQuick
import QtQuick.Layouts
import Xiangqi

ChooseLangDialog {
    toggleGroup: languages
    zh: simplified
    zht: traditional
    en: english
    vi: vietnamese

    // Each language is named in itself, so that a player lost in a foreign one finds the way home.
    component Choice: Slip {
        default property alias content: inside.data

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 96
        color: Qt.alpha(Theme.paperDeep, 0.5)

        RowLayout {
            id: inside
            anchors.fill: parent
            anchors.leftMargin: Theme.radius
            anchors.rightMargin: Theme.radius
        }
    }
    component Language: CheckToggle {
        Layout.fillWidth: true
        focusItem.firstFocus: isOn
    }

    ToggleGroup { id: languages }

    Dialog {
        titleKey: "SETTING_LANGUAGE"
        spacing: Theme.gapLarge

        GridLayout {
            Layout.topMargin: Theme.gapSmall
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Choice { Language { id: simplified; objectName: "zh"; text: "简体中文"; group: languages } }
            Choice { Language { id: traditional; objectName: "zht"; text: "繁體中文"; group: languages } }
            Choice { Language { id: english; objectName: "en"; text: "English"; group: languages } }
            Choice { Language { id: vietnamese; objectName: "vi"; text: "Tiếng Việt"; group: languages } }
        }
        Label {
            Layout.fillWidth: true
            key: "LANGUAGE_NOTE"
            size: Theme.textNote
            color: Theme.inkSoft
            align: Text.AlignHCenter
        }
        PrimaryButton {
            id: switchButton
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 280
            key: "LANGUAGE_SWITCH"
            handler: "OnSwitchClick"
        }
    }
}
