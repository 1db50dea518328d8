import QtQuick
import QtQuick.Layouts
import Xiangqi

// The end of a game at a server desk. It lets the board show for a moment, then rises over it: the result
// and both players with their scores, and beside them, on its side, or below them upright, the coins and
// the ways on.
OnlineGameOverDialog {
    id: dialog

    anchors.fill: parent
    content: panel
    winObj: win
    loseObj: lose
    drawObj: draw
    adObj: recovery
    leftPlayer: redPlayer
    rightPlayer: blackPlayer
    watchAddCoinLabel: watchNote
    coinAddLabel: coins
    costLabel: cost
    adBtn: video
    collectLabel: collect.label
    labAdAddScore: recoveriesLeft
    vipTip: vipLine
    vipCoin: vipCoins
    needShowAppraise: true

    Shade {}

    Dialog {
        id: panel
        closeHandler: "OnCloseClick"
        width: Theme.landscape ? 1060 : 640

        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.gapLarge
            rowSpacing: Theme.gapLarge

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                spacing: Theme.gap

                GameOutcome { id: win; titleKey: "LOCAL_GAME_OVER_WIN" }
                GameOutcome { id: lose; titleKey: "LOCAL_GAME_OVER_LOSE"; ribbon: Theme.inkSoft; quiet: draw.visible }
                GameOutcome { id: draw; titleKey: "LOCAL_GAME_OVER_DRAW"; ribbon: Theme.jade }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapLarge

                    GameOverPlayerItem { id: redPlayer; Layout.preferredWidth: 220 }
                    Picture {
                        Layout.preferredWidth: 56
                        Layout.preferredHeight: 56
                        source: "Common/seal"
                    }
                    GameOverPlayerItem { id: blackPlayer; Layout.preferredWidth: 220 }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                spacing: Theme.gap

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall

                    Picture { source: "ItemIcon/coin"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
                    Label { id: coins; size: Theme.textDisplay; title: true; color: Theme.cinnabarDeep }
                }
                // What the game cost when it started, beside what it brought.
                Label {
                    id: cost
                    objectName: "gameCost"
                    Layout.fillWidth: true
                    visible: false
                    align: Text.AlignHCenter
                    size: Theme.textNote
                    color: Theme.inkSoft
                }
                RowLayout {
                    id: vipLine
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall

                    Pill {
                        implicitWidth: vipLabel.implicitWidth + 2 * Theme.gap
                        implicitHeight: 44
                        color: Theme.gold

                        Label { id: vipLabel; anchors.centerIn: parent; key: "ONLINE_GAME_OVER_VIP"; size: Theme.textSmall; bold: true }
                    }
                    Label { key: "ONLINE_GAME_OVER_VIP_BONUS"; size: Theme.textNote; color: Theme.inkSoft }
                    Label { id: vipCoins; size: Theme.textNote; bold: true; color: Theme.cinnabarDeep }
                }
                SecondaryButton {
                    id: video
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 420
                    icon: "play"
                    key: "LOCAL_GAME_OVER_VIDEO"
                    handler: "OnAdClick"
                }
                Label {
                    id: watchNote
                    Layout.fillWidth: true
                    align: Text.AlignHCenter
                    size: Theme.textSmall
                    color: Theme.inkSoft
                }
                ColumnLayout {
                    id: recovery
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall

                    SecondaryButton {
                        id: recover
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 420
                        icon: "play"
                        key: "ONLINE_GAME_OVER_RECOVER_SCORE"
                        handler: "OnAdAddScoreClick"
                    }
                    Label {
                        id: recoveriesLeft
                        Layout.alignment: Qt.AlignHCenter
                        size: Theme.textSmall
                        color: Theme.inkSoft
                    }
                }
                // Playing again first, and below it what can be done with the game's record.
                GridLayout {
                    Layout.alignment: Qt.AlignHCenter
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gap

                    PrimaryButton {
                        id: restart
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        key: "LOCAL_GAME_OVER_RESTART"
                        icon: "restart"
                        handler: "OnRestartClick"
                        focusItem.firstFocus: true
                    }
                    SecondaryButton {
                        id: collect
                        Layout.preferredWidth: 210
                        key: "ONLINE_GAME_OVER_COLLECT"
                        handler: "OnCollectClick"
                    }
                    SecondaryButton {
                        objectName: "review"
                        Layout.preferredWidth: 210
                        key: "ONLINE_GAME_OVER_REVIEW"
                        icon: "book"
                        handler: "OnReviewClick"
                    }
                }
            }
        }
    }
}
