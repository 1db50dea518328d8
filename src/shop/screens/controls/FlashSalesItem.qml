import QtQuick
import QtQuick.Layouts
import Xiangqi

// A skin of a flash sale: its picture, its name and what it costs in the mall.
FlashSalesItemBase {
    implicitWidth: 180
    implicitHeight: 300
    sprBlackGround: backgroundPicture
    sprPiece: piecePicture
    rawChessBroad: boardPicture
    sprCost: currency
    labTitle: title
    labBlackGround: name
    labAmount: price
    objTitle: titleRow

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.paperLight
        border.width: Theme.stroke
        border.color: Theme.gold

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            spacing: 4

            Item {
                id: titleRow
                Layout.fillWidth: true
                implicitHeight: title.implicitHeight

                Label { id: title; anchors.fill: parent; align: Text.AlignHCenter; title: true; mayShrink: true }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item { anchors.fill: parent; Picture { id: backgroundPicture; anchors.fill: parent; fillMode: Picture.Fit } }
                Item { anchors.fill: parent; Picture { id: piecePicture; anchors.fill: parent; fillMode: Picture.Fit } }
                Picture { id: boardPicture; anchors.fill: parent; fillMode: Picture.Fit }
            }
            Label { id: name; Layout.fillWidth: true; align: Text.AlignHCenter; size: Theme.textSmall; mayShrink: true }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 4

                Picture { id: currency; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
                Label { id: price; bold: true; color: Theme.inkSoft }
            }
        }
    }
}
