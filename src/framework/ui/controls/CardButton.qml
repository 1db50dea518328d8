import QtQuick
import Xiangqi

// A card that can be clicked as a whole.
BaseButton {
    id: button

    default property alias content: card.content
    property alias spacing: card.spacing
    property alias highlighted: card.highlighted

    anchors.fill: parent

    Card { id: card }

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: button.enabled ? Theme.wood : Theme.grey
        opacity: button.pressed || !button.enabled ? 0.18 : button.hovered ? 0.06 : 0
    }
}
