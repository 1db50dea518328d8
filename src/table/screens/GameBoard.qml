import QtQuick
import QtQuick.Layouts
import Xiangqi

// The table. Upright, the opponent sits above the board and the player below it; on its side they sit to
// the left and the right, with their trays along the board's edges. The board takes all the room left.
GameBoard {
    id: table

    chess: qiyo
    playerInfoItemTop: topPlate
    playerInfoItemBottom: bottomPlate
    hitBtn: hint
    undoBtn: undo
    hintRedPoint: hintBadge
    step: stepCount
    time: elapsed
    modeTitle: title
    onlinePanel: deskPanel
    waitTip: moveWait
    watchNumLabel: watchers
    menuBox: menuPopup
    collectNode: collect
    unCollectNode: unCollect
    levelNameText: levelName
    nextLevel: nextLevelButton
    dailyEndGameUI: dailyInfo
    info1: dailyPass
    info2: dailyFastest

    readonly property bool side: Theme.landscape
    // Trays hold six slots 100 apart, in the tray's own units. On its side each stands along a long edge of the
    // board, in a strip of its own.
    // Upright the plate is a bar as wide as it needs, which is read from what it needs rather than from its
    // width, whose binding turns with the screen.
    readonly property real trayScale: side ? Math.min(0.8, (height - 2 * Theme.margin) / 600)
                                           : Math.min(0.75, (width - Math.max(360, topPlate.barWidth) - 3 * Theme.gap) / 600)
    readonly property real strip: 100 * trayScale + 2 * Theme.gap
    // What the plates and buttons need beside the board on its side, and above and below it upright.
    // On its side, a tall enough window stands each plate's name under its avatar; else the plates are bars,
    // and the panel as wide as a bar needs.
    readonly property bool platesStand: side && height >= 2 * 236 + 420
    readonly property real panelWidth: side && !platesStand ? Math.max(300, topPlate.stackedWidth + 2 * Theme.gap) : 300
    readonly property real rowHeight: 120
    // The board's picture is drawn at 760 x 840, with its intersections 80 apart.
    readonly property real boardScale: side ? Math.min((height - 2 * Theme.gapSmall) / 840,
                                                       (width - 2 * strip - panelWidth) / 760)
                                            : Math.min((width - 2 * Theme.gapSmall) / 760,
                                                       (height - 4 * rowHeight - 2 * Theme.gapSmall) / 840)

    component TrayFrame: Rectangle {
        radius: Theme.radiusSmall
        rotation: Theme.seamless
        color: Qt.alpha(Theme.woodDark, 0.18)
        border.width: Theme.stroke
        border.color: Qt.alpha(Theme.woodDark, 0.35)
    }
    component Tray: Item {
        width: table.side ? 100 : 600
        height: table.side ? 600 : 100
        scale: table.trayScale
    }
    component ToolButton: IconButton {
        implicitWidth: Theme.touch + 8
        implicitHeight: Theme.touch + 8
    }

    // Where the board goes: between the plates upright; between the two trays on its side.
    Item {
        id: boardArea
        x: table.side ? table.strip : 0
        y: table.side ? 0 : 2 * table.rowHeight
        width: table.side ? 760 * table.boardScale : table.width
        height: table.side ? table.height : table.height - 4 * table.rowHeight

        QiyoBoard {
            id: board
            anchors.centerIn: parent
            width: 760
            height: 840
            scale: table.boardScale
            leftBottom: leftBottomPoint
            rightTop: rightTopPoint

            Item { id: boardSkin; anchors.fill: parent }
            SkinListener { type: SkinType.Chessboard; skinObj: boardSkin }
            Item { id: leftBottomPoint; x: 60; y: 780 }
            Item { id: rightTopPoint; x: 700; y: 60 }

            Qiyo {
                id: qiyo
                anchors.fill: parent
                board: board
                pieceRoot: pieces
                hintRoot: dots
                capture1: bottomTray
                capture2: topTray
                res: QiyoRes {
                    fxStart: "UI/FxStart"
                    fxCheck: "UI/FxCheck"
                    fxMate1: "UI/FxMate1"
                    fxMate2: "UI/FxMate2"
                    sfxWin: "Audio/Sfx_Win"
                    sfxLose: "Audio/Sfx_Lose"
                    sfxDraw: "Audio/Sfx_Draw"
                    sfxStart: "Audio/Sfx_Start"
                    sfxClick: "Audio/Sfx_Click"
                    sfxMove: "Audio/Sfx_Move"
                    voCapture: "Audio/Vo_Capture"
                    voCheck: "Audio/Vo_Check"
                    voMate: "Audio/Vo_Mate"
                    pieceAtlas: "Piece"
                    placeHolderAtlas: "PiecePlaceHolder"
                }
                pieceTemplate: Component {
                    QiyoPiece {
                        width: 78
                        height: 78
                        image: face
                        Accessible.role: Accessible.Button
                        Accessible.name: "piece"

                        ImageBase { id: face; anchors.fill: parent }
                    }
                }
                markTemplate: Component {
                    ImageBase { width: 96; height: 96; sprite: Assets.sprite("GameMark/select") }
                }
                hintTemplate: Component {
                    ImageBase {
                        width: 40
                        height: 40
                        sprite: Assets.sprite("GameMark/dot")

                        HintBtn {}
                    }
                }
                placeHolderTemplate: Component {
                    ImageBase { width: 78; height: 78; opacity: 0.6 }
                }
                redPointTemplate: Component {
                    RedPoint { x: parent.width - width + 6; y: -8; scale: 1.2 }
                }

                Item { id: pieces; anchors.fill: parent }
                Item { id: dots; anchors.fill: parent }
                TempPieceItem { objectName: "capturedSquare" }
            }
        }
    }

    // Upright, the opponent's row above the board and the player's below it; on its side, the panel right of
    // the board's strips holds both plates, one above the other, and the buttons.
    Item {
        id: panel
        x: table.side ? 2 * table.strip + boardArea.width : 0
        width: table.width - x
        height: table.height
    }

    // The way back, the title and how the game stands, in one row; on its side the panel is narrow, and at a
    // desk, which also counts its watchers, or where the title would break, how the game stands goes below
    // the title.
    GridLayout {
        id: topBar
        readonly property bool folded: table.side && (watchers.visible ||
            titleInARow.width > width - back.width - standing.implicitWidth - 2 * columnSpacing)
        x: panel.x + Theme.gap
        y: Theme.gapSmall
        width: panel.width - 2 * Theme.gap
        columns: folded ? 2 : 3
        columnSpacing: Theme.gap
        rowSpacing: 0

        ToolButton {
            id: back
            key: "GAME_BOARD_BACK"
            icon: "back"
            handler: "OnBackClick"

            EscapeKey {}
        }
        // The title's width in one row, where a folded title is smaller.
        TextMetrics {
            id: titleInARow
            text: title.text
            font: Qt.font({ family: title.font.family, pixelSize: Theme.textBody, bold: true })
        }
        Label {
            id: title
            Layout.fillWidth: true
            size: topBar.folded ? Theme.textNote : table.side ? Theme.textBody : Theme.textTitle
            title: true
            color: Theme.ink
        }
        RowLayout {
            id: standing
            Layout.columnSpan: topBar.folded ? 2 : 1
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            spacing: Theme.gap

            Label {
                id: watchers
                size: Theme.textNote
                color: Theme.inkSoft

                ShowByMode { modes: [GameMode.OnlinePvp, GameMode.StallGame] }
            }
            Row {
                id: moveCount
                spacing: Theme.gapSmall

                Label { key: "GameBoard_Text_StepTime"; size: Theme.textNote; color: Theme.inkSoft }
                Label { id: stepCount; size: Theme.textNote; color: Theme.ink; bold: true }

                ShowByMode { modes: [GameMode.ViewRecord]; show: false }
            }
            // How far a replay has come.
            Label {
                id: replayStep
                objectName: "replayStep"
                size: Theme.textNote
                color: Theme.ink
                bold: true

                StepNumLabel { text: replayStep }
                ShowByMode { modes: [GameMode.ViewRecord] }
            }
        }
    }

    // The daily endgame: the time taken so far and how others fared, where the player's plate would be.
    ColumnLayout {
        id: dailyInfo
        objectName: "dailyInfo"
        visible: false
        x: panel.x + Theme.gap
        y: table.side ? topPlate.y + topPlate.height + Theme.gapLarge : table.height - 2 * table.rowHeight + Theme.gapSmall
        width: table.side ? panel.width - 2 * Theme.gap : 360
        spacing: 0

        Row {
            spacing: Theme.gapSmall

            Label { key: "GameBoard_Text_PassTime"; size: Theme.textNote; color: Theme.inkSoft }
            Label { id: elapsed; objectName: "dailyElapsed"; size: Theme.textNote; color: Theme.ink; bold: true }
        }
        Label { id: dailyPass; Layout.fillWidth: true; size: Theme.textSmall; color: Theme.inkSoft }
        Label { id: dailyFastest; Layout.fillWidth: true; size: Theme.textSmall; color: Theme.inkSoft; mayElide: true }
    }

    PlayerInfoItem {
        id: topPlate
        x: panel.x + Theme.gap
        y: topBar.y + topBar.height + Theme.gapSmall
        // Upright both plates are as wide as the wider needs.
        width: table.side ? panel.width - 2 * Theme.gap : Math.max(implicitWidth, bottomPlate.implicitWidth)
        height: implicitHeight
        // On its side a narrow panel stands the name under the avatar, where the height allows it.
        upright: !table.platesStand || panel.width - 2 * Theme.gap >= stackedWidth
        bubbleBelow: true
    }
    // Two players on one device: the far side has no plate, and its seat says whose move it is.
    Item {
        id: farSeat
        objectName: "farSeat"
        x: topPlate.x
        y: topPlate.y
        width: topPlate.width
        height: topPlate.height

        TurnSeat { id: farSeatTurn; sideName: farSide; turnMark: farTurn; plate: topPlate }
        Slip { anchors.fill: parent }
        TurnFrame { id: farTurn; objectName: "farTurn" }
        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall + 4
            spacing: Theme.gap

            ImageBase {
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 84
                implicitHeight: 84
                sprite: Assets.sprite(farSeatTurn.side === 0 ? "Piece301/rk" : "Piece301/bk")
            }
            Label {
                id: farSide
                Layout.fillWidth: true
                bold: true
                mayElide: true
                align: table.side ? Text.AlignHCenter : Text.AlignLeft
            }
        }
    }
    // A puzzle has no opponent's plate: its place holds the level's name.
    RowLayout {
        id: levelPlaque
        x: topPlate.x
        y: topPlate.y
        width: topPlate.width
        spacing: Theme.gap

        ShowByMode { modes: [GameMode.LocalEndGame] }
        Pill {
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            color: Theme.cinnabarDeep

            Label {
                id: levelName
                objectName: "levelName"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                align: Text.AlignHCenter
                color: Theme.paperLight
                title: true
                mayShrink: true
            }
        }
    }
    PlayerInfoItem {
        id: bottomPlate
        // Upright the buttons lie below the player's plate.
        readyAbove: !table.side
        x: panel.x + Theme.gap
        y: table.side ? topPlate.y + topPlate.height + Theme.gapLarge : table.height - 2 * table.rowHeight + Theme.gapSmall
        width: topPlate.width
        height: implicitHeight
        upright: topPlate.upright
        forMe: true
    }

    TrayFrame { anchors.fill: topTrayPlace; anchors.margins: -4 }
    Item {
        id: topTrayPlace
        x: table.side ? Theme.gap : topPlate.x + topPlate.width + Theme.gap
        y: table.side ? (table.height - height) / 2 : topPlate.y + (topPlate.height - height) / 2
        width: topTray.width * table.trayScale
        height: topTray.height * table.trayScale

        Tray { id: topTray; anchors.centerIn: parent }
    }
    TrayFrame { anchors.fill: bottomTrayPlace; anchors.margins: -4 }
    Item {
        id: bottomTrayPlace
        x: table.side ? boardArea.x + boardArea.width + Theme.gap : bottomPlate.x + bottomPlate.width + Theme.gap
        y: table.side ? (table.height - height) / 2 : bottomPlate.y + (bottomPlate.height - height) / 2
        width: bottomTray.width * table.trayScale
        height: bottomTray.height * table.trayScale

        Tray { id: bottomTray; anchors.centerIn: parent }
    }

    GridLayout {
        id: tools
        x: panel.x + Theme.gap
        y: table.height - height - (table.side ? Theme.gap : (table.rowHeight - height) / 2)
        width: panel.width - 2 * Theme.gap
        // Six buttons fit in one row upright: a replay's, or a puzzle's with its next level.
        columns: table.side && panel.width < 480 ? 2 : table.side ? 4 : 6
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        ToolButton {
            id: undo
            Layout.alignment: Qt.AlignHCenter
            key: "GameBoard_FullScreen_Bottom_BtnsHolder_ToolButtonsLocal_BtnMenu_MenuBox_bg_BtnUndo_Label"
            icon: "undo"

            UndoBtn { redPoint: undoBadge }
            ShowByMode { modes: [GameMode.OnlinePvp, GameMode.StallGame, GameMode.ViewRecord]; show: false }
            RedPoint { id: undoBadge }
        }
        ToolButton {
            id: hint
            Layout.alignment: Qt.AlignHCenter
            key: "GAME_BOARD_HINT"
            icon: "hint"
            handler: "OnHintClick"

            ShowByMode { modes: [GameMode.LocalEndGame, GameMode.DailyEndGame] }
            RedPoint { id: hintBadge }
        }
        // Once a puzzle is solved, on to the chapter's next level.
        ToolButton {
            id: nextLevelButton
            objectName: "nextLevelOnTable"
            Layout.alignment: Qt.AlignHCenter
            visible: false
            key: "GameBoard_NextLevel"
            icon: "next"
            handler: "OnNextLevelClick"
        }
        ToolButton {
            id: restart
            Layout.alignment: Qt.AlignHCenter
            key: "GameBoard_FullScreen_Bottom_BtnsHolder_ToolButtonsLocal_BtnMenu_MenuBox_bg_BtnRestart_Label"
            icon: "restart"
            handler: "OnResetClick"

            ShowByMode { modes: [GameMode.OnlinePvp, GameMode.StallGame, GameMode.ViewRecord]; show: false }
        }
        // A replay: a move back, playing by itself, a move forward, and the record's buttons.
        ToolButton {
            id: stepBack
            objectName: "stepBack"
            Layout.alignment: Qt.AlignHCenter
            key: "GAME_BOARD_STEP_BACK"
            icon: "back"

            StepBtn { id: stepBackControl; next: false }
            ShowByMode { modes: [GameMode.ViewRecord] }
        }
        ToolButton {
            id: autoPlay
            objectName: "autoPlay"
            Layout.alignment: Qt.AlignHCenter
            key: "GAME_BOARD_AUTO_PLAY"
            icon: autoPlayControl.playing ? "pause" : "play"

            AutoBtn {
                id: autoPlayControl
                readonly property bool playing: autoStop.visible
                play: autoPlayLook
                stop: autoStop
                buttons: [stepBackControl, stepNextControl]
            }
            ShowByMode { modes: [GameMode.ViewRecord] }
            Item { id: autoPlayLook }
            Item { id: autoStop; visible: false }
        }
        ToolButton {
            id: stepNext
            objectName: "stepNext"
            Layout.alignment: Qt.AlignHCenter
            key: "GAME_BOARD_STEP_NEXT"
            icon: "next"

            StepBtn { id: stepNextControl }
            ShowByMode { modes: [GameMode.ViewRecord] }
        }
        ToolButton {
            id: collect
            objectName: "collect"
            Layout.alignment: Qt.AlignHCenter
            visible: false
            key: "GAME_BOARD_COLLECT"
            icon: "star"
            handler: "OnCollectClick"
        }
        ToolButton {
            id: unCollect
            objectName: "unCollect"
            Layout.alignment: Qt.AlignHCenter
            visible: false
            key: "GameBoard_FullScreen_Bottom_BtnsHolder_ToolButtonsLocal_BtnMenu_MenuBox_bg_BtnUnCollect_Label"
            icon: "starFilled"
            tint: Theme.gold
            handler: "OnUnCollectClick"
        }
        ToolButton {
            id: share
            objectName: "share"
            Layout.alignment: Qt.AlignHCenter
            key: "GAME_BOARD_SHARE_RECORD"
            icon: "share"
            handler: "OnRecordShareClick"

            ShowByMode { modes: [GameMode.ViewRecord] }
        }
        ToolButton {
            id: chat
            Layout.alignment: Qt.AlignHCenter
            key: "GameBoard_BtnChat_Label"
            icon: "chat"
            handler: "OnChatBtnClick"

            ShowByMode { modes: [GameMode.OnlinePvp, GameMode.StallGame] }
        }
        // The stall desk's stake and time rule, and the ready button.
        ToolButton {
            id: stallTips
            objectName: "stallTips"
            Layout.alignment: Qt.AlignHCenter
            key: "STALL_TIPS_BUTTON"
            icon: "info"
            handler: "OnStallTipClick"

            ShowByMode { modes: [GameMode.StallGame] }
        }
        ToolButton {
            id: menu
            Layout.alignment: Qt.AlignHCenter
            key: "GameBoard_BtnMenu_Label"
            icon: "menu"
            handler: "OnMenuClick"

            ShowByMode { modes: [GameMode.OnlinePvp, GameMode.StallGame] }
        }
        ToolButton {
            id: rank
            Layout.alignment: Qt.AlignHCenter
            key: "GameBoard_BtnRank_Label"
            icon: "trophy"
            handler: "OnRankBtnClick"

            ShowByMode { modes: [GameMode.DailyEndGame] }
        }
        ToolButton {
            id: help
            Layout.alignment: Qt.AlignHCenter
            key: "INTRO_TITLE"
            icon: "book"
            handler: "OnHelpClick"

            ShowByMode { modes: [GameMode.ViewRecord]; show: false }
        }
        ToolButton {
            id: settings
            Layout.alignment: Qt.AlignHCenter
            key: "GameBoard_FullScreen_Bottom_BtnsHolder_ToolButtonsLocal_BtnMenu_MenuBox_bg_BtnSetting_Label"
            icon: "settings"
            handler: "OnSettingClick"
        }
    }

    // A desk before its game: the ready and change-desk buttons over the empty board.
    OnlineGamePanel {
        id: deskPanel
        visible: false
        // Where both sit and are made ready by themselves, there is nothing to show until the game starts.
        opacity: matchingNote.visible || changeDesk.visible || readyButton.visible ? 1 : 0
        x: boardArea.x + (boardArea.width - width) / 2
        y: boardArea.y + (boardArea.height - height) / 2
        width: Math.min(boardArea.width - 2 * Theme.gap, 560)
        height: deskColumn.implicitHeight + 2 * Theme.margin
        oppMatchingNode: matchingNote
        changeDeskNode: changeDesk
        changeReadyNode: readyButton

        Panel { anchors.fill: parent }
        ColumnLayout {
            id: deskColumn
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            // The note keeps its room when it goes, so that the buttons stay where the player found them
            // when the opponent sits down.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: matchingNote.implicitHeight

                Label {
                    id: matchingNote
                    width: parent.width
                    key: "GameBoard_Qiyo_Online_Matching_f_ribbon_3_Shadow"
                    align: Text.AlignHCenter
                    color: Theme.ink
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                SecondaryButton {
                    id: changeDesk
                    objectName: "changeDesk"
                    key: "OnlineGamePanel_ChangeDesk"
                    handler: "OnChangeDeskClick"
                }
                PrimaryButton {
                    id: readyButton
                    objectName: "ready"
                    key: "OnlineGamePanel_Ready"
                    handler: "OnChangeReadyClick"
                    // What a player seated at a desk has come to do.
                    focusItem.firstFocus: true
                }
            }
        }
    }

    // The secondary buttons of a desk's game, over a press-catcher that closes them.
    Item {
        id: menuPopup
        objectName: "menuBox"
        anchors.fill: parent
        visible: false

        MouseArea {
            anchors.fill: parent
            onPressed: table.HideMenuBox()
        }
        // Above its own button; upright it keeps clear of the player's plate too, over the board's near edge.
        Panel {
            objectName: "menuPanel"
            x: table.side ? tools.x + tools.width - width
                          : Math.max(Theme.gap, Math.min(table.width - width - Theme.gap,
                                                         tools.x + menu.x + (menu.width - width) / 2))
            y: (table.side || !bottomPlate.visible ? tools.y : bottomPlate.y) - height - Theme.gapSmall
            width: menuColumn.implicitWidth + 2 * Theme.gap
            height: menuColumn.implicitHeight + 2 * Theme.gap

            ColumnLayout {
                id: menuColumn
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                // At a desk the other side is asked for a take-back, so it waits in here with the offers.
                SecondaryButton {
                    objectName: "undoAtDesk"
                    Layout.fillWidth: true
                    key: "GameBoard_FullScreen_Bottom_BtnsHolder_ToolButtonsLocal_BtnMenu_MenuBox_bg_BtnUndo_Label"
                    icon: "undo"

                    UndoBtn { redPoint: deskUndoBadge }
                    RedPoint { id: deskUndoBadge; visible: false }
                }
                SecondaryButton {
                    objectName: "draw"
                    Layout.fillWidth: true
                    key: "GameBoard_FullScreen_Bottom_BtnsHolder_ToolButtonsLocal_BtnMenu_MenuBox_bg_BtnDraw_Label"
                    icon: "draw"
                    handler: "OnDrawClick"
                }
                SecondaryButton {
                    objectName: "giveUp"
                    Layout.fillWidth: true
                    key: "GameBoard_FullScreen_Bottom_BtnsHolder_ToolButtonsLocal_BtnMenu_MenuBox_bg_BtnGiveUp_Label"
                    icon: "flag"
                    handler: "OnGiveUpClick"
                }
            }
        }
    }

    // A move on its way to the server: the board takes no press, and after a second a note says why.
    QiyoWaitTip {
        id: moveWait
        anchors.fill: parent
        visible: false
        canvasGroup: moveWaitShade
        tip: moveWaitNote

        Item {
            id: moveWaitShade
            anchors.fill: parent
            opacity: 0

            Shade { color: "transparent" }
            Rectangle {
                id: moveWaitNote
                anchors.centerIn: parent
                width: moveWaitLabel.implicitWidth + 2 * Theme.gapLarge
                height: 96
                radius: Theme.radius
                color: Theme.toast

                Label {
                    id: moveWaitLabel
                    anchors.centerIn: parent
                    key: "GameBoard_Reconnect_Info"
                    color: Theme.paperLight
                }
            }
        }
    }
}
