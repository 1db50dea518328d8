import QtQuick
import Xiangqi

// The raised, lacquered face of a button. It sinks while pressed and is grey while disabled.
Item {
    id: plate

    required property ButtonBase button
    property color color: Theme.cinnabar
    property color edge: Qt.darker(color, 1.5)
    property color greyColor: Theme.grey
    property real radius: Theme.radius
    default property alias content: face.data

    readonly property int depth: 6
    readonly property color shown: !button.enabled ? greyColor
                                 : button.pressed ? Qt.darker(color, 1.1)
                                 : button.hovered ? Qt.lighter(color, 1.07) : color

    anchors.fill: parent
    rotation: Theme.seamless

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: plate.depth
        radius: plate.radius
        color: plate.button.enabled ? plate.edge : Qt.darker(plate.greyColor, 1.3)
    }

    Rectangle {
        id: face
        y: plate.button.pressed ? plate.depth - 1 : 0
        width: parent.width
        height: parent.height - plate.depth
        radius: plate.radius
        border.width: Theme.stroke
        border.color: plate.button.enabled ? plate.edge : Qt.darker(plate.greyColor, 1.3)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(plate.shown, 1.1) }
            GradientStop { position: 1; color: Qt.darker(plate.shown, 1.06) }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: plate.radius - 6
            color: "transparent"
            border.color: plate.button.enabled ? Theme.gold : Theme.greyLight
            opacity: 0.55
        }
    }
}
