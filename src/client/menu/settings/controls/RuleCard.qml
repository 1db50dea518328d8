import QtQuick
import Xiangqi

// One rule of the game's help: a diagram, the text of `key` as its name, and that of `key`_TEXT.
// Its height follows from its implicit width.
Slip {
    id: card

    required property string key
    property string diagram
    // The letter of the piece that it is about, if any.
    property string piece

    implicitHeight: Math.max(picture.height, words.height) + 2 * Theme.gap

    Picture {
        id: picture
        x: Theme.gap
        y: Theme.gap
        width: card.diagram ? 208 : 0
        height: width
        source: card.diagram ? "Rules/" + card.diagram : ""
    }
    Column {
        id: words
        x: picture.width + Theme.gap + (card.diagram ? Theme.gap : Theme.gapSmall)
        y: Theme.gapSmall
        width: card.implicitWidth - x - Theme.gap

        Label {
            width: parent.width - men.width
            height: 68
            key: card.key
            size: Theme.textButton
            color: Theme.woodDark
            title: true
            mayShrink: true

            Row {
                id: men
                anchors.left: parent.right
                anchors.verticalCenter: parent.verticalCenter

                Repeater {
                    model: card.piece ? ["r", "b"] : []

                    Picture {
                        required property string modelData

                        width: 62
                        height: 62
                        source: "Piece301/" + modelData + card.piece
                    }
                }
            }
        }
        Label {
            width: parent.width
            key: card.key + "_TEXT"
            size: Theme.textNote
        }
    }
}
