import QtQuick
import QtQuick.Layouts
import Xiangqi

// One rule of the game's help: a diagram, the text of `key` as its name, and that of `key`_TEXT.
Rectangle {
    id: card

    required property string key
    property string diagram
    // The letter of the piece that it is about, if any.
    property string piece

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    implicitHeight: row.implicitHeight + 2 * row.y
    radius: Theme.radiusSmall
    color: Theme.paperLight
    border.width: Theme.stroke
    border.color: Theme.rule

    RowLayout {
        id: row
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.gap

        Picture {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 208
            Layout.preferredHeight: 208
            source: card.diagram ? "Rules/" + card.diagram : ""
            visible: card.diagram !== ""
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 4

            RowLayout {
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    key: card.key
                    size: Theme.textButton
                    color: Theme.woodDark
                    title: true
                }
                Repeater {
                    model: card.piece ? ["r", "b"] : []

                    Picture {
                        required property string modelData

                        Layout.preferredWidth: 64
                        Layout.preferredHeight: 64
                        source: "Piece301/" + modelData + card.piece
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                key: card.key + "_TEXT"
                size: Theme.textNote
            }
        }
    }
}
