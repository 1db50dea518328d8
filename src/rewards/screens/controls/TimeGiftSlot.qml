import QtQuick
import QtQuick.Layouts
import Xiangqi

// One of the day's two gifts: a box under the sun or the moon, its hours, and what can be done now.
TimeGiftItemBase {
    id: slot

    property alias emblem: sky.source
    property alias nameKey: title.key

    timeLabel: hours
    getBtn: take
    waitBtn: waitPlate
    adBtn: video
    sprRewarded: taken
    sprIcon: box
    sprIconOpen: Assets.sprite("Rewards/box_open")
    sprIconClose: Assets.sprite("Rewards/box_closed")
    objLight: halo
    labWaitTip: waitText

    implicitWidth: Theme.landscape ? 420 : 460
    implicitHeight: 470

    Card {
        anchors.fill: parent
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gapSmall

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Picture { id: sky; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
            Label { id: title; title: true; size: Theme.textTitle - 6; color: Theme.woodDark }
        }
        Label {
            id: hours
            Layout.alignment: Qt.AlignHCenter
            size: Theme.textNote
            color: Theme.inkSoft
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The glow while the gift can be taken.
            Rectangle {
                id: halo
                anchors.centerIn: parent
                width: 190
                height: 190
                radius: width / 2
                color: Qt.alpha(Theme.gold, 0.35)

                SequentialAnimation on scale {
                    running: halo.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 0.9; to: 1.08; duration: 800 }
                    NumberAnimation { from: 1.08; to: 0.9; duration: 800 }
                }
            }
            Picture {
                id: box
                anchors.centerIn: parent
                width: 150
                height: 150
            }
            // The seal of a gift taken today.
            Item {
                anchors.right: box.right
                anchors.bottom: box.bottom
                width: 72
                height: 72

                Picture {
                    id: taken
                    anchors.fill: parent
                    source: "Common/seal"
                }
            }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.touch

            PrimaryButton {
                id: take
                objectName: slot.objectName + "Take"
                anchors.fill: parent
                key: "TIME_GIFT_TAKE"
                handler: "OnGetClick"
                target: slot
            }
            PrimaryButton {
                id: video
                objectName: slot.objectName + "Video"
                anchors.fill: parent
                key: "TIME_GIFT_VIDEO"
                icon: "play"
                color: Theme.jade
                handler: "OnMissClick"
                target: slot
            }
            Rectangle {
                id: waitPlate
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.greyLight
                border.width: Theme.stroke
                border.color: Theme.rule

                Label {
                    id: waitText
                    anchors.centerIn: parent
                    width: parent.width - Theme.gap
                    align: Text.AlignHCenter
                    size: Theme.textNote
                    color: Theme.inkSoft
                    mayShrink: true
                }
            }
        }
    }
}
