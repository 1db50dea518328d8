import QtQuick
import QtQuick.Layouts
import Xiangqi

// A button of the activities screen: a tab that shows its page.
ActivityButtonItem {
    id: tab

    property alias key: captionLabel.key
    property alias icon: glyph.name
    readonly property alias focusItem: remote

    implicitWidth: 180
    implicitHeight: Theme.touch + 24
    Layout.fillWidth: true
    selected: mark

    Accessible.role: Accessible.PageTab
    Accessible.name: captionLabel.text
    Accessible.checked: isOn
    Accessible.onPressAction: click()

    AutoAudioBtn {}
    FocusControlItem { id: remote }

    Rectangle {
        id: mark
        anchors { fill: parent; margins: 6 }
        radius: Theme.radius - 6
        color: Theme.cinnabar
        border.width: Theme.stroke
        border.color: Theme.cinnabarDeep
        visible: false
    }
    Rectangle {
        anchors { fill: parent; margins: 6 }
        radius: Theme.radius - 6
        color: Theme.rule
        opacity: tab.pressed ? 0.7 : tab.hovered ? 0.3 : 0
        visible: !tab.isOn
    }
    Row {
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Icon {
            id: glyph
            width: 36
            anchors.verticalCenter: parent.verticalCenter
            tint: tab.isOn ? Theme.paperLight : Theme.woodDark
        }
        Label {
            id: captionLabel
            width: Math.min(implicitWidth, tab.width - glyph.width - 3 * Theme.gapSmall)
            anchors.verticalCenter: parent.verticalCenter
            color: tab.isOn ? Theme.paperLight : Theme.woodDark
            title: true
            mayShrink: true
            Accessible.ignored: true
        }
    }
}
