import QtQuick
import QtQuick.Layouts
import Xiangqi

// A small button of the main menu: a round plate with a glyph or a picture, and its name on a tag.
BaseButton {
    id: button

    property alias key: label.key
    property alias icon: glyph.name
    property alias picture: art.source

    caption: label.text
    implicitWidth: Math.max(104, label.implicitWidth + Theme.gapLarge)
    implicitHeight: 104
    Layout.alignment: Qt.AlignHCenter
    focusItem.offsetPos: Qt.point(14, 6)

    Plate {
        button: button
        anchors.leftMargin: (parent.width - 82) / 2
        anchors.rightMargin: anchors.leftMargin
        anchors.bottomMargin: parent.height - Theme.touch
        radius: width / 2
        color: art.source !== "" ? Theme.paper : Theme.wood
        edge: Theme.woodDark

        Icon {
            id: glyph
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            tint: Theme.paperLight
        }
        Picture {
            id: art
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
        }
    }

    Pill {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 34

        Label {
            id: label
            anchors.fill: parent
            size: Theme.textSmall
            color: Theme.paperLight
            align: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
