import QtQuick
import QtQuick.Layouts
import Xiangqi

// One online-time box: a chest, its minutes, and a tag that says whether it is taken, ready or waiting.
OnlineGiftBoxBase {
    id: cell

    labTime: minutes
    labState: stateText
    sprIcon: chest
    objLight: halo
    objLizi: sparks
    sprClose: Assets.sprite("Rewards/chest_closed")
    sprOpen: Assets.sprite("Rewards/chest_open")
    uiTweener: sway

    implicitWidth: Theme.landscape ? 200 : 150
    implicitHeight: 250

    BaseButton {
        id: press
        objectName: cell.objectName + "Press"
        anchors.fill: parent
        caption: minutes.text + " " + stateText.text
        handler: "OnGetRewardClick"
        target: cell

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: cell.boxState === 1 ? Qt.tint(Theme.paperLight, Qt.alpha(Theme.gold, 0.4)) : Theme.paperLight
            border.width: cell.boxState === 1 ? 4 : Theme.stroke
            border.color: cell.boxState === 1 ? Theme.cinnabar : Theme.rule
        }
        Rectangle {
            id: halo
            anchors.centerIn: sway
            width: 130
            height: 130
            radius: width / 2
            color: Qt.alpha(Theme.gold, 0.4)
        }
        Item {
            id: sway
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            width: 110
            height: 110

            Picture { id: chest; anchors.fill: parent }

            SequentialAnimation on rotation {
                running: sway.enabled
                loops: Animation.Infinite
                NumberAnimation { to: 8; duration: 150 }
                NumberAnimation { to: -8; duration: 300 }
                NumberAnimation { to: 0; duration: 150 }
                NumberAnimation { to: 0; duration: 900 }
            }
        }
        Item {
            id: sparks
            anchors.fill: sway

            Repeater {
                model: 3

                Icon {
                    required property int index
                    x: [4, 80, 44][index]
                    y: [0, 10, -18][index]
                    width: 24
                    height: 24
                    name: "starFilled"
                    tint: Theme.gold

                    SequentialAnimation on opacity {
                        running: sparks.visible
                        loops: Animation.Infinite
                        NumberAnimation { from: 0.2; to: 1; duration: 500 + 150 * index }
                        NumberAnimation { from: 1; to: 0.2; duration: 500 + 150 * index }
                    }
                }
            }
        }
        RowLayout {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 132
            spacing: 4

            Label { id: minutes; title: true; size: Theme.textTitle - 8; color: Theme.woodDark }
            Label { key: "ONLINE_GIFT_MINUTES"; size: Theme.textSmall; color: Theme.inkSoft; Layout.alignment: Qt.AlignBaseline }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            width: parent.width - 2 * Theme.gapSmall
            height: 44
            radius: height / 2
            color: cell.boxState === 1 ? Theme.cinnabar : cell.boxState === 0 ? Theme.grey : Theme.wood

            Label {
                id: stateText
                anchors.fill: parent
                anchors.margins: 4
                align: Text.AlignHCenter
                size: Theme.textSmall
                bold: true
                color: Theme.paperLight
                mayShrink: true
            }
        }
    }
}
