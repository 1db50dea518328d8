import QtQuick
import QtQuick.Layouts
import Xiangqi

SkinViewDialog {
    bgObj: background
    boardObj: board
    pieceObj: pieces
    bgViews: [backgroundPicture]
    boardView: board
    pieceView: piecePicture
    labTitle: dialog.titleLabel

    Dialog {
        id: dialog

        readonly property real previewHeight: Theme.landscape ? 470 : 610

        width: Theme.landscape && background.visible ? 860 : 640

        Rectangle {
            id: background
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.landscape ? dialog.previewHeight : 820
            color: Theme.wood

            Picture {
                id: backgroundPicture
                anchors.fill: parent
                anchors.margins: Theme.stroke
                fillMode: Picture.Crop
            }
        }
        Picture {
            id: board
            Layout.fillWidth: true
            Layout.preferredHeight: dialog.previewHeight
        }
        Rectangle {
            id: pieces
            Layout.fillWidth: true
            Layout.preferredHeight: 360
            radius: Theme.radiusSmall
            color: Theme.woodLight
            border.width: Theme.stroke
            border.color: Theme.wood

            Picture {
                id: piecePicture
                anchors.fill: parent
                anchors.margins: Theme.margin
            }
        }
    }
}
