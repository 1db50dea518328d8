import QtQuick
import QtQuick.Layouts
import Xiangqi

// The lucky wheel, as a page of the activities screen: the disc with its eight slots, the pointer with
// the start button on the hub, and the spins left today.
LuckTurnPageBase {
    id: page

    goCircle: disc
    items: [slot0, slot1, slot2, slot3, slot4, slot5, slot6, slot7]
    labTime: remaining
    sprTitle: face
    uiButtonScale: start
    goLight: glow
    goNormal: freeFace
    goAd: videoFace
    curve: Easing.OutQuart

    readonly property real wheelSize: Math.min(width - 2 * Theme.gap, height - remainingBox.height - 3 * Theme.gap, 620)

    Item {
        id: stage
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: page.wheelSize
        height: page.wheelSize

        // The disc, drawn at 600 and scaled to the room; slot i lies i × 45 degrees back from the top, so
        // that a turn to i × 45 brings it under the pointer.
        Item {
            id: disc
            objectName: "wheelDisc"
            anchors.centerIn: parent
            width: 600
            height: 600
            scale: stage.width / 600

            Picture { anchors.fill: parent; source: "Rewards/wheel" }
            LuckyTurnSlot { id: slot0; angle: 0 }
            LuckyTurnSlot { id: slot1; angle: -45 }
            LuckyTurnSlot { id: slot2; angle: -90 }
            LuckyTurnSlot { id: slot3; angle: -135 }
            LuckyTurnSlot { id: slot4; angle: -180 }
            LuckyTurnSlot { id: slot5; angle: -225 }
            LuckyTurnSlot { id: slot6; angle: -270 }
            LuckyTurnSlot { id: slot7; angle: -315 }
        }
        // The pointer stands still over the disc; its hub is the start button.
        Item {
            anchors.centerIn: parent
            width: 600
            height: 600
            scale: stage.width / 600

            Picture {
                x: 200
                y: 300 - 170
                width: 200
                height: 260
                source: "Rewards/pointer"
            }
            Rectangle {
                id: glow
                x: 300 - width / 2
                y: 300 - height / 2
                width: 190
                height: 190
                radius: width / 2
                color: "transparent"
                border.width: 10
                border.color: Qt.alpha(Theme.gold, 0.8)

                SequentialAnimation on opacity {
                    running: glow.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 0.25; to: 1; duration: 700 }
                    NumberAnimation { from: 1; to: 0.25; duration: 700 }
                }
            }
            BaseButton {
                id: start
                objectName: "spin"
                x: 300 - width / 2
                y: 300 - height / 2
                width: 128
                height: 128
                caption: freeFace.visible ? freeCaption.text : videoCaption.text
                handler: "OnStartClick"
                focusItem.firstFocus: true

                Picture {
                    id: face
                    anchors.fill: parent
                    source: "Rewards/hub"
                }
                ColumnLayout {
                    id: freeFace
                    anchors.centerIn: parent
                    spacing: 0

                    Label {
                        id: freeCaption
                        Layout.alignment: Qt.AlignHCenter
                        key: "LUCKY_TURN_START"
                        title: true
                        size: Theme.textButton
                        color: face.grey ? Theme.greyLight : Theme.paperLight
                        Accessible.ignored: true
                    }
                }
                ColumnLayout {
                    id: videoFace
                    anchors.centerIn: parent
                    spacing: 0

                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        name: "play"
                        tint: Theme.paperLight
                    }
                    Label {
                        id: videoCaption
                        Layout.alignment: Qt.AlignHCenter
                        key: "LUCKY_TURN_START"
                        size: Theme.textSmall
                        bold: true
                        color: Theme.paperLight
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    Pill {
        id: remainingBox
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: stage.bottom
        anchors.topMargin: Theme.gap
        implicitWidth: remaining.implicitWidth + 2 * Theme.gapLarge
        implicitHeight: 56
        color: Theme.woodDark

        Label {
            id: remaining
            objectName: "spinsLeft"
            anchors.centerIn: parent
            color: Theme.paperLight
            size: Theme.textNote
        }
    }
}
