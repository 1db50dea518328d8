import QtQuick
import QtQuick.Layouts
import Xiangqi

// The end of a game on this device. It lets the board show for a moment, then rises over it.
LocalGameOverDialog {
    id: dialog

    anchors.fill: parent
    content: panel
    localWinNode: localWin
    localLoseNode: localLose
    redWinNode: redWin
    blackWinNode: blackWin
    drawNode: draw
    coinAddLabel: coins
    watchAddCoinLabel: watchNote
    coinNode: coinLine
    restartBtn: restart
    nextBtn: next
    adBtn: video

    Shade {}

    Dialog {
        id: panel
        closeHandler: "OnCloseClick"
        width: 600

        GameOutcome { id: localWin; titleKey: "LOCAL_GAME_OVER_WIN" }
        GameOutcome { id: localLose; titleKey: "LOCAL_GAME_OVER_LOSE"; ribbon: Theme.inkSoft }
        GameOutcome { id: redWin; titleKey: "LOCAL_GAME_OVER_RED_WIN" }
        GameOutcome { id: blackWin; titleKey: "LOCAL_GAME_OVER_BLACK_WIN"; ribbon: Theme.ink }
        GameOutcome { id: draw; titleKey: "LOCAL_GAME_OVER_DRAW"; ribbon: Theme.jade }

        RowLayout {
            id: coinLine
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Picture { source: "ItemIcon/coin"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
            Label { id: coins; size: Theme.textDisplay; title: true; color: Theme.cinnabarDeep }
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
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            SecondaryButton {
                Layout.preferredWidth: 240
                key: "LOCAL_GAME_OVER_BACK"
                handler: "OnBackClick"
            }
            PrimaryButton {
                id: restart
                Layout.preferredWidth: 240
                key: "LOCAL_GAME_OVER_RESTART"
                icon: "restart"
                handler: "OnRestart"
                focusItem.firstFocus: true
            }
            PrimaryButton {
                id: next
                objectName: "nextLevel"
                Layout.preferredWidth: 240
                visible: false
                key: "LOCAL_GAME_OVER_NEXT"
                icon: "play"
                handler: "OnNextClick"
                focusItem.firstFocus: true
            }
        }
    }
}
