import QtQuick
import QtQuick.Layouts
import Xiangqi

// An item received: its icon in its frame and the amount, or a skin's picture, which shows large when
// pressed.
CommonItemIconBase {
    id: cell

    implicitWidth: 150
    implicitHeight: 190
    sprFrame: frame
    sprIcon: picture
    sprSkin: skinPicture
    rawSkin: boardPicture
    labAmount: amount
    labTitle: skinName
    goItem: item
    goSkin: skin

    Item {
        id: item
        anchors.fill: parent

        Picture { id: frame; anchors.horizontalCenter: parent.horizontalCenter; width: 132; height: 132 }
        Picture { id: picture; anchors.centerIn: frame; width: 108; height: 108 }
        Label {
            id: amount
            anchors { top: frame.bottom; left: parent.left; right: parent.right }
            align: Text.AlignHCenter
            bold: true
            color: Theme.cinnabar
            mayShrink: true
        }
    }
    Item {
        id: skin
        anchors.fill: parent

        BaseButton {
            objectName: "showSkin"
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
            width: 140
            height: 140
            handler: "OnShowSkinClick"
            caption: skinName.text

            Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.paperDeep }
            Picture { id: skinPicture; anchors.fill: parent; anchors.margins: 6; fillMode: Picture.Fit }
            Picture { id: boardPicture; anchors.fill: parent; anchors.margins: 6; fillMode: Picture.Fit }
        }
        Item {
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
            height: skinName.implicitHeight

            Label { id: skinName; anchors.fill: parent; align: Text.AlignHCenter; mayShrink: true; mayElide: true; size: Theme.textSmall }
        }
    }
}
