import QtQuick
import Xiangqi

// An underlined line of text to click, for what is seldom needed.
BaseButton {
    id: button

    property alias key: label.key
    property alias text: label.text
    property alias size: label.size

    caption: text
    implicitWidth: Math.max(Theme.touch, label.implicitWidth + 2 * Theme.gapSmall)

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width)
        size: Theme.textNote
        color: !button.enabled ? Theme.grey : button.pressed || button.hovered ? Theme.ink : Theme.cinnabarDeep
        mayShrink: true
        Accessible.ignored: true

        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: Theme.stroke
            color: label.color
            opacity: 0.45
        }
    }
}
