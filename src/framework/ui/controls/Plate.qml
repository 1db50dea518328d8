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

    RoundedRect {
        anchors.fill: parent
        anchors.topMargin: plate.depth
        radius: plate.radius
        color: plate.button.enabled ? plate.edge : Qt.darker(plate.greyColor, 1.3)
    }

    RoundedRect {
        id: face
        y: plate.button.pressed ? plate.depth - 1 : 0
        width: parent.width
        height: parent.height - plate.depth
        radius: plate.radius
        borderWidth: Theme.stroke
        borderColor: plate.button.enabled ? plate.edge : Qt.darker(plate.greyColor, 1.3)
        color: Qt.lighter(plate.shown, 1.1)
        bottomColor: Qt.darker(plate.shown, 1.06)
        ringInset: 6
        ringColor: Qt.alpha(plate.button.enabled ? Theme.gold : Theme.greyLight, 0.55)
    }
}
