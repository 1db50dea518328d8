import QtQuick
import QtQuick.Layouts
import Xiangqi

// A player's plate at the table. Upright it is a bar; on its side, where it stands beside the board, the
// name goes under the avatar.
PlayerInfoItemBase {
    id: plate

    // The opponent's bubble hangs below its plate, away from the top of the screen.
    property bool bubbleBelow: false

    property bool upright: !Theme.landscape

    nickname: name
    avatar: ring.picture
    rankName: rank
    timerNode: clocks
    totalTimeRemain: totalClock
    stepTimeRemain: stepClock
    offlineNode: offline
    readyNode: ready
    readyTimerNode: readyTimer
    readyTimerText: readyCount
    finalCDText: finalCount
    turnTimer: turn
    turnMark: turnFrame
    chatMsgNode: bubble
    chatMsgText: bubbleText
    disconnect: disconnectMark
    implicitWidth: upright ? 360 : 240
    implicitHeight: upright ? 112 : 236

    Slip { anchors.fill: parent }
    TurnFrame { id: turnFrame; objectName: "turnFrame" }

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall + 4
        columns: plate.upright ? 3 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gapSmall

        Item {
            Layout.alignment: Qt.AlignCenter
            implicitWidth: ring.size + 14
            implicitHeight: ring.size + 14

            AvatarRing {
                id: ring
                anchors.centerIn: parent
                size: 80
                gold: plate.showMineInfo
                // A tap on the picture opens the player's card.
                BaseButton {
                    objectName: "playerCard"
                    anchors.fill: parent
                    visible: plate.tappable
                    caption: name.text
                    handler: "OnClick"
                    target: plate
                }
            }
            TurnTimer {
                id: turn
                anchors.centerIn: parent
                size: ring.size + 14
            }
            // The icons are white, for a ground of their own.
            Rectangle {
                id: offline
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 40
                height: 40
                radius: width / 2
                color: Theme.cinnabar
                border.width: 3
                border.color: Theme.paperLight
                visible: false

                Picture {
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    source: "Icons/offline"
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: plate.upright ? Qt.AlignVCenter : Qt.AlignHCenter
            spacing: 0

            Label {
                id: name
                Layout.fillWidth: true
                bold: true
                mayElide: true
                align: plate.upright ? Text.AlignLeft : Text.AlignHCenter
            }
            Label {
                id: rank
                Layout.fillWidth: true
                visible: text !== ""
                size: Theme.textSmall
                color: Theme.inkSoft
                mayElide: true
                align: plate.upright ? Text.AlignLeft : Text.AlignHCenter
            }
            Label {
                id: disconnectMark
                Layout.fillWidth: true
                visible: false
                key: "GameBoard_Bottom_GamePlayerIconLeft_disconnect_Text"
                size: Theme.textSmall
                color: Theme.cinnabar
                mayElide: true
                align: plate.upright ? Text.AlignLeft : Text.AlignHCenter
            }
        }
        ColumnLayout {
            id: clocks
            Layout.alignment: Qt.AlignCenter
            visible: false
            spacing: 0

            Label { id: totalClock; size: Theme.textSmall; color: Theme.ink }
            Label { id: stepClock; size: Theme.textSmall; color: Theme.ink }
        }
    }

    Label {
        id: finalCount
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        size: Theme.textDisplay
        color: Theme.cinnabar
        title: true
    }

    Pill {
        id: ready
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: -Theme.gapSmall
        width: readyLabel.implicitWidth + 2 * Theme.gap
        height: 40
        visible: false
        color: Theme.jade

        Label {
            id: readyLabel
            anchors.centerIn: parent
            key: "PLAYER_INFO_ITEM_READY"
            size: Theme.textSmall
            color: Theme.paperLight
        }
    }

    Pill {
        id: readyTimer
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: -Theme.gapSmall
        width: 56
        height: 40
        visible: false

        Label {
            id: readyCount
            anchors.centerIn: parent
            size: Theme.textSmall
            color: Theme.paperLight
            bold: true
        }
    }

    Slip {
        id: bubble
        anchors.left: parent.left
        anchors.bottom: plate.bubbleBelow ? undefined : parent.top
        anchors.top: plate.bubbleBelow ? parent.bottom : undefined
        anchors.margins: Theme.gapSmall
        width: Math.min(bubbleText.implicitWidth + 2 * Theme.gap, 420)
        height: bubbleText.implicitHeight + Theme.gap
        visible: false

        Label {
            id: bubbleText
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            size: Theme.textNote
        }
    }
}
