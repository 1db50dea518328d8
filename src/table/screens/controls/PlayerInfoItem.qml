import QtQuick
import QtQuick.Layouts
import Xiangqi

// A player's plate at the table. Upright it is a bar; on its side, where it stands beside the board, the
// name goes under the avatar.
PlayerInfoItemBase {
    id: plate

    // The opponent's bubble hangs below its plate, away from the top of the screen.
    property bool bubbleBelow: false
    // The ready mark stands on the plate's upper edge rather than hang below it, over what lies below.
    property bool readyAbove: false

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
    // Room for a name of eight Chinese or twelve Latin letters, whatever the clocks and the rank beside it.
    readonly property real nameRoom: Math.ceil(Math.max(chineseName.width, latinName.width))
    readonly property real inset: Theme.gapSmall + 4
    readonly property real clocksWidth: Math.max(totalClock.implicitWidth, stepClock.implicitWidth)
    // A bar's width with the clocks right of the name, and with the clocks below it.
    readonly property real barWidth: 2 * inset + avatarBox.implicitWidth + nameRoom + 2 * Theme.gap +
                                     (clocks.visible ? clocksWidth : 0)
    readonly property real stackedWidth: 2 * inset + avatarBox.implicitWidth + Theme.gap +
                                         Math.max(nameRoom, totalClock.implicitWidth + Theme.gap + stepClock.implicitWidth)
    readonly property bool clocksBelow: upright && clocks.visible && width < barWidth - 1

    implicitWidth: upright ? Math.max(360, barWidth) : 240
    implicitHeight: upright ? (clocksBelow ? 136 : 112) : 236

    TextMetrics { id: chineseName; font: name.font; text: "象棋大师象棋大师" }
    TextMetrics { id: latinName; font: name.font; text: "Clever Willow" }

    Slip { anchors.fill: parent }
    TurnFrame { id: turnFrame; objectName: "turnFrame" }

    GridLayout {
        anchors.fill: parent
        anchors.margins: plate.inset
        columns: plate.upright ? (plate.clocksBelow ? 2 : 3) : 1
        columnSpacing: Theme.gap
        // A standing plate holds the avatar, the name, the rank and both clocks in its height.
        rowSpacing: plate.clocksBelow || !plate.upright ? 0 : Theme.gapSmall

        Item {
            id: avatarBox
            Layout.alignment: Qt.AlignCenter
            Layout.rowSpan: plate.clocksBelow ? 2 : 1
            implicitWidth: ring.size + 14
            implicitHeight: ring.size + 14

            AvatarRing {
                id: ring
                anchors.centerIn: parent
                size: Theme.landscape ? 64 : 80
                gold: plate.showMineInfo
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
        // A grid that places its clocks at their own width: a layout whose columns change under them may
        // leave one with none.
        Grid {
            id: clocks
            Layout.alignment: plate.clocksBelow ? Qt.AlignLeft : Qt.AlignCenter
            visible: false
            columns: plate.clocksBelow ? 2 : 1
            columnSpacing: Theme.gap
            rowSpacing: 0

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

    // On the edge towards the board, clear of the buttons below the player's own plate.
    Pill {
        id: ready
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: plate.readyAbove ? undefined : parent.bottom
        anchors.topMargin: -Theme.gapSmall
        anchors.bottom: plate.readyAbove ? parent.top : undefined
        anchors.bottomMargin: -Theme.gapSmall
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
