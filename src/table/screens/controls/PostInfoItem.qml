import QtQuick
import QtQuick.Layouts
import Xiangqi

// A stored game or a live desk: red and black with the ending or the moves between them, and below how
// often it was watched and when. Only a stored game can be opened.
PostInfoItemBase {
    id: cell

    viewText: views
    resultText: result
    turnText: turn
    timeText: when
    playerList: [red, black]
    implicitWidth: 620
    implicitHeight: 176

    component Side: PlayerIconItem {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        avatarSize: 72
        nameSize: Theme.textNote
        canClick: false
    }

    CardButton {
        objectName: "post"
        caption: (result.visible ? result.text : turn.text) + " " + when.text
        handler: "OnClick"
        target: cell

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Side { id: red }
                Label {
                    key: "POST_INFO_ITEM_VS"
                    color: Theme.wood
                    size: Theme.textBody
                    title: true
                }
                Side { id: black }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: Theme.stroke
                color: Theme.rule
            }
            // How it ended, or how far a live game has come; then how often it was watched, and when.
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Label {
                    id: result
                    color: cell.resultColor
                    size: Theme.textNote
                    bold: true
                }
                Label {
                    id: turn
                    color: Theme.jade
                    size: Theme.textNote
                    bold: true
                }
                Label { id: views; size: Theme.textSmall; color: Theme.inkSoft }
                Item { Layout.fillWidth: true }
                Label { id: when; size: Theme.textSmall; color: Theme.inkSoft }
            }
        }
    }
}
