import QtQuick
import QtQuick.Layouts
import Xiangqi

// Today's puzzle on a small board, with the tries left and how others fared beside it. It heads the chapter
// list, so it stays low.
DailyEndGame {
    id: panel

    // Shown until the server has told today's puzzle.
    fen: "3ak4/4a4/9/9/9/9/9/9/9/4K4 w"
    challengeTimes: tries
    date: day
    detail1: passLine
    detail2: localLine
    preview: previewBoard

    // Wide enough on a wide screen that no line wraps, which would make the panel too tall to stand clear
    // of the way back below it.
    implicitWidth: Theme.landscape ? 680 : 640
    implicitHeight: layout.implicitHeight + 2 * Theme.gapLarge

    Panel { anchors.fill: parent }

    GridLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        // The texts keep clear of the frets in the frame's corners, which a long title would reach.
        anchors.rightMargin: Theme.margin + Theme.gap
        columns: 2
        columnSpacing: Theme.margin
        rowSpacing: Theme.gap

        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 760 * previewBoard.scale
            Layout.preferredHeight: 840 * previewBoard.scale

            EndGamePreviewChess {
                id: previewBoard
                width: 760
                height: 840
                scale: Theme.landscape ? 0.25 : 0.32
                transformOrigin: Item.TopLeft
                enabled: false
                pieceRoot: pieces
                board: geometry
                res: QiyoRes { pieceAtlas: "Piece" }
                piecePrefab: Component {
                    QiyoPiece {
                        width: 78
                        height: 78
                        image: face

                        ImageBase { id: face; anchors.fill: parent }
                    }
                }

                QiyoBoard {
                    id: geometry
                    anchors.fill: parent
                    leftBottom: leftBottomPoint
                    rightTop: rightTopPoint

                    Item { id: boardSkin; anchors.fill: parent }
                    SkinListener { type: SkinType.Chessboard; skinObj: boardSkin }
                    Item { id: leftBottomPoint; x: 60; y: 780 }
                    Item { id: rightTopPoint; x: 700; y: 60 }
                }
                Item { id: pieces; anchors.fill: parent }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.gapSmall

            Label {
                Layout.fillWidth: true
                key: "DailyEndGame_Title"
                size: Theme.textTitle
                title: true
                color: Theme.cinnabarDeep
                mayShrink: true
            }
            // The day and the tries share a line where they fit, which keeps the panel low on a wide screen.
            Flow {
                Layout.fillWidth: true
                spacing: Theme.gap

                Label { id: day; height: tries.height; color: Theme.inkSoft; size: Theme.textNote }
                Label { id: tries; color: Theme.ink }
            }
            Label {
                id: passLine
                Layout.fillWidth: true
                color: Theme.inkSoft
                size: Theme.textNote
            }
            Label {
                id: localLine
                Layout.fillWidth: true
                color: Theme.inkSoft
                size: Theme.textNote
            }
            PrimaryButton {
                objectName: "dailyEnter"
                Layout.fillWidth: true
                Layout.maximumWidth: 320
                Layout.alignment: Qt.AlignHCenter
                key: "DailyEndGame_Enter"
                icon: "play"
                handler: "EnterGame"
                focusItem.firstFocus: true
            }
        }
    }
}
