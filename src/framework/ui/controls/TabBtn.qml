import QtQuick
import QtQuick.Layouts
import Xiangqi

// A tab of a TabRow.
TabBtnBase {
    id: tab

    property alias key: captionLabel.key
    property alias text: captionLabel.text
    readonly property Label label: captionLabel
    readonly property alias focusItem: remote

    implicitWidth: 180
    implicitHeight: Theme.touch
    Layout.fillWidth: true

    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checked: isOn
    Accessible.onPressAction: click()

    AutoAudioBtn {}
    FocusControlItem { id: remote }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 7
        radius: Theme.radius - 6
        color: !tab.isOn ? Theme.rule : tab.enabled ? Theme.cinnabar : Theme.grey
        border.width: tab.isOn ? Theme.stroke : 0
        border.color: Qt.darker(color, 1.4)
        opacity: tab.isOn ? 1 : tab.pressed ? 0.7 : tab.hovered ? 0.3 : 0
    }

    Label {
        id: captionLabel
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        color: tab.isOn ? Theme.paperLight : tab.enabled ? Theme.woodDark : Theme.grey
        opacity: tab.enabled || tab.isOn ? 1 : 0.6
        title: true
        mayShrink: true
        align: Text.AlignHCenter
        Accessible.ignored: true
    }
}
