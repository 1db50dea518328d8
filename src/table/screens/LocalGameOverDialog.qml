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

    // A result: a seal-red or ink-grey ribbon with its title, and a line that tells how the game ended.
    component Outcome: GameOverItem {
        id: outcome

        property alias titleKey: heading.key
        property color ribbon: Theme.cinnabar

        descLabel: line
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight
        visible: false

        ColumnLayout {
            id: column
            width: parent.width
            spacing: Theme.gapSmall

            Pill {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: heading.implicitWidth + 2 * Theme.margin
                implicitHeight: 92
                color: outcome.ribbon

                Label {
                    id: heading
                    anchors.centerIn: parent
                    size: Theme.textDisplay
                    title: true
                    color: Theme.paperLight
                }
            }
            Label {
                id: line
                Layout.fillWidth: true
                align: Text.AlignHCenter
                color: Theme.inkSoft
            }
        }
    }

    Shade {}

    Dialog {
        id: panel
        closeHandler: "OnCloseClick"
        width: 600

        Outcome { id: localWin; titleKey: "LOCAL_GAME_OVER_WIN" }
        Outcome { id: localLose; titleKey: "LOCAL_GAME_OVER_LOSE"; ribbon: Theme.inkSoft }
        Outcome { id: redWin; titleKey: "LOCAL_GAME_OVER_RED_WIN" }
        Outcome { id: blackWin; titleKey: "LOCAL_GAME_OVER_BLACK_WIN"; ribbon: Theme.ink }
        Outcome { id: draw; titleKey: "LOCAL_GAME_OVER_DRAW"; ribbon: Theme.jade }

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
