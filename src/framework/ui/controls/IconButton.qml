import QtQuick
import Xiangqi

// A round button with a glyph. Having no text, it needs a `key` to be named by.
BaseButton {
    id: button

    property alias icon: glyph.name
    property string key
    property alias color: plate.color
    property alias tint: glyph.tint

    caption: Assets.text(key)
    focusItem.round: true

    Plate {
        id: plate
        button: button
        anchors.margins: 4
        anchors.leftMargin: 7
        anchors.rightMargin: 7
        radius: width / 2
        color: Theme.wood

        Icon {
            id: glyph
            anchors.centerIn: parent
            width: parent.width * 0.52
            tint: Theme.paperLight
        }
    }
}
