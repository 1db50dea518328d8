import QtQuick
import QtQuick.Layouts
import Xiangqi

// A way to play on the main menu: a large lacquered plaque with a piece and its name.
BaseButton {
    id: card

    property alias key: name.key
    property alias noteKey: note.key
    // The piece painted on it, from the atlas of the default set.
    property alias piece: art.source

    caption: name.text
    implicitWidth: Theme.landscape ? 336 : 360
    implicitHeight: 150
    Layout.fillWidth: true
    Layout.preferredWidth: implicitWidth

    Plate {
        button: card
        color: Theme.cinnabarDeep
        edge: Qt.darker(Theme.cinnabarDeep, 1.6)

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            // Tight enough that the note of three ways to play, in Chinese too, stands whole upright.
            spacing: Theme.gapSmall

            Picture {
                id: art
                Layout.preferredWidth: 88
                Layout.preferredHeight: 88
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    id: name
                    Layout.fillWidth: true
                    size: Theme.textTitle
                    title: true
                    color: Theme.paperLight
                    mayShrink: true
                }
                // Two lines where a narrow card has not the room for one.
                Label {
                    id: note
                    Layout.fillWidth: true
                    size: Theme.textSmall
                    color: Qt.alpha(Theme.paperLight, 0.85)
                }
            }
        }
    }
}
