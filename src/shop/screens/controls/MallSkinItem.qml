import QtQuick
import QtQuick.Layouts
import Xiangqi

// A skin of the mall: its picture, then its price, or a button that puts it on. A press on the picture
// does what the button does; the eye shows it large.
MallSkinItemBase {
    id: cell

    implicitHeight: 420
    labunlockTitle: ownTitle
    lablockTitle: saleTitle
    icon: ownPicture
    iconLock: salePicture
    boardIcon: ownBoard
    boardIconLock: saleBoard
    labCurrencyAmount: price
    labUse: use.label
    sprCurrency: currency
    objLockSession: seasonMark
    objLockVip: vipMark
    objSelect: inUse
    objTitle: saleTitleRow
    objTitleUnlock: ownTitleRow
    unlockObj: ownFace
    lockObj: saleFace
    goCurrency: buy
    goOwn: use

    RoundedRect {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall / 2
        radius: Theme.radiusSmall
        color: Theme.paperLight
        borderWidth: inUse.visible ? 4 : Theme.stroke
        borderColor: inUse.visible ? Theme.cinnabar : Theme.rule

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            spacing: Theme.gapSmall

            // The picture, pressed to buy or to use.
            BaseButton {
                objectName: "skinPicture"
                Layout.fillWidth: true
                Layout.fillHeight: true
                handler: "OnClick"
                caption: ownFace.visible ? ownTitle.text : saleTitle.text

                RoundedRect {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: Theme.paperDeep
                    clip: true

                    Item {
                        id: ownFace
                        anchors.fill: parent

                        Picture { id: ownPicture; anchors.centerIn: parent; width: parent.width - 16; height: parent.height - 16; fillMode: Picture.Fit }
                        Picture { id: ownBoard; anchors.fill: parent; anchors.margins: 8; fillMode: Picture.Fit }
                    }
                    Item {
                        id: saleFace
                        anchors.fill: parent

                        Picture { id: salePicture; anchors.centerIn: parent; width: parent.width - 16; height: parent.height - 16; fillMode: Picture.Fit }
                        Picture { id: saleBoard; anchors.fill: parent; anchors.margins: 8; fillMode: Picture.Fit }
                    }
                    RoundedRect {
                        id: inUse
                        anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
                        width: inUseText.implicitWidth + 2 * Theme.gapSmall
                        height: 40
                        radius: height / 2
                        color: Theme.cinnabar

                        Label { id: inUseText; anchors.centerIn: parent; key: "UI_MALLSKINITEM_11"; size: Theme.textSmall; color: Theme.paperLight; bold: true }
                    }
                    RoundedRect {
                        id: vipMark
                        anchors { top: parent.top; left: parent.left; margins: Theme.gapSmall }
                        width: 80; height: 40; radius: height / 2
                        color: Theme.gold

                        Label { anchors.centerIn: parent; key: "MALL_VIP"; size: Theme.textSmall; color: Theme.woodDark; bold: true }
                    }
                    RoundedRect {
                        id: seasonMark
                        anchors { top: parent.top; left: parent.left; margins: Theme.gapSmall }
                        width: seasonText.implicitWidth + 2 * Theme.gap; height: 40; radius: height / 2
                        color: Theme.jade

                        Label { id: seasonText; anchors.centerIn: parent; key: "MALL_SEASON"; size: Theme.textSmall; color: Theme.paperLight; bold: true }
                    }
                }
            }
            Item {
                id: ownTitleRow
                Layout.fillWidth: true
                implicitHeight: ownTitle.implicitHeight
                visible: ownFace.visible

                Label { id: ownTitle; anchors.fill: parent; align: Text.AlignHCenter; mayShrink: true; title: true }
            }
            Item {
                id: saleTitleRow
                Layout.fillWidth: true
                implicitHeight: saleTitle.implicitHeight
                visible: saleFace.visible

                Label { id: saleTitle; anchors.fill: parent; align: Text.AlignHCenter; mayShrink: true; title: true }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                IconButton {
                    objectName: "preview"
                    key: "MALL_PREVIEW"
                    icon: "info"
                    handler: "OnShowSkinClick"
                }
                PrimaryButton {
                    id: buy
                    objectName: "buySkin"
                    Layout.fillWidth: true
                    handler: "OnBuyClick"
                    caption: price.text
                    implicitWidth: 120

                    RowLayout {
                        anchors.centerIn: parent
                        spacing: 4

                        Picture { id: currency; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
                        Label { id: price; color: Theme.paperLight; bold: true; mayShrink: true }
                    }
                }
                PrimaryButton {
                    id: use
                    objectName: "useSkin"
                    Layout.fillWidth: true
                    implicitWidth: 120
                    color: Theme.jade
                    handler: "OnUseClick"
                }
            }
        }
    }
}
