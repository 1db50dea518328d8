import QtQuick
import QtQuick.Layouts
import Xiangqi

// The end of a daily try, over the table: the outcome on a ribbon, the final position, and the figures.
DailyEndGameOverDialog {
    id: dialog

    anchors.fill: parent
    content: panel
    localWinNode: winRibbon
    localLoseNode: loseRibbon
    drawNode: drawRibbon
    restartBtn: restart
    backBtn: back
    rewardInfo: rewardLine
    remainTimes: triesLine
    timeTop: timeLine
    timeLabel: seconds
    rewardLabel: coins
    winLabel: placeLine
    loseLabel1: passLine
    loseLabel2: friendLine
    times: triesLeft
    unsentLabel: unsent
    finalBoard: boardCopy

    component Ribbon: Pill {
        property alias titleKey: heading.key

        Layout.alignment: Qt.AlignHCenter
        implicitWidth: heading.implicitWidth + 2 * Theme.margin
        implicitHeight: 92
        visible: false

        Label {
            id: heading
            anchors.centerIn: parent
            size: Theme.textDisplay
            title: true
            color: Theme.paperLight
        }
    }
    component Line: Label {
        Layout.fillWidth: true
        align: Text.AlignHCenter
        color: Theme.inkSoft
    }

    Shade {}

    Dialog {
        id: panel
        closeHandler: "OnCloseClick"
        width: Theme.landscape ? 880 : 620

        Ribbon { id: winRibbon; objectName: "dailyWin"; titleKey: "DailyEndGameOverDialog_Win"; color: Theme.cinnabar }
        Ribbon { id: loseRibbon; objectName: "dailyLose"; titleKey: "DailyEndGameOverDialog_Lose"; color: Theme.inkSoft }
        Ribbon { id: drawRibbon; objectName: "dailyDraw"; titleKey: "LOCAL_GAME_OVER_DRAW"; color: Theme.jade }

        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.margin
            rowSpacing: Theme.gap

            // The position as the game ended.
            Item {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 760 * boardCopy.scale
                Layout.preferredHeight: 840 * boardCopy.scale

                EndGamePreviewChess {
                    id: boardCopy
                    width: 760
                    height: 840
                    scale: Theme.landscape ? 0.4 : 0.3
                    transformOrigin: Item.TopLeft
                    enabled: false
                    pieceRoot: copiedPieces
                    board: copyGeometry
                    res: QiyoRes { pieceAtlas: "Piece" }
                    piecePrefab: Component {
                        QiyoPiece {
                            width: 78
                            height: 78
                            image: copiedFace

                            ImageBase { id: copiedFace; anchors.fill: parent }
                        }
                    }

                    QiyoBoard {
                        id: copyGeometry
                        anchors.fill: parent
                        leftBottom: copyLeftBottom
                        rightTop: copyRightTop

                        Item { id: copySkin; anchors.fill: parent }
                        SkinListener { type: SkinType.Chessboard; skinObj: copySkin }
                        Item { id: copyLeftBottom; x: 60; y: 780 }
                        Item { id: copyRightTop; x: 700; y: 60 }
                    }
                    Item { id: copiedPieces; anchors.fill: parent }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: Theme.gapSmall

                Item {
                    id: timeLine
                    Layout.fillWidth: true
                    implicitHeight: seconds.implicitHeight

                    Label {
                        id: seconds
                        objectName: "dailyTime"
                        width: parent.width
                        align: Text.AlignHCenter
                        size: Theme.textTitle
                        title: true
                        color: Theme.ink
                    }
                }
                Line { id: placeLine; objectName: "dailyPlace"; color: Theme.ink }
                Line { id: passLine; objectName: "dailyPass" }
                Line { id: friendLine }
                Line { id: unsent; objectName: "dailyUnsent"; size: Theme.textNote }
                RowLayout {
                    id: rewardLine
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall

                    Picture { source: "ItemIcon/coin"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
                    Label { id: coins; objectName: "dailyReward"; size: Theme.textDisplay; title: true; color: Theme.cinnabarDeep }
                }
                Item {
                    id: triesLine
                    Layout.fillWidth: true
                    implicitHeight: triesLeft.implicitHeight

                    Label {
                        id: triesLeft
                        objectName: "dailyTries"
                        width: parent.width
                        align: Text.AlignHCenter
                        color: Theme.ink
                    }
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            SecondaryButton {
                id: back
                objectName: "dailyBack"
                Layout.preferredWidth: 240
                key: "DailyEndGameOverDialog_Back"
                handler: "OnCloseClick"
            }
            PrimaryButton {
                id: restart
                objectName: "dailyRestart"
                Layout.preferredWidth: 240
                key: "DailyEndGameOverDialog_Restart"
                icon: "restart"
                handler: "OnRestart"
                focusItem.firstFocus: true
            }
        }
    }
}
