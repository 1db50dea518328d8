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
    modeTitle: title

    readonly property bool side: Theme.landscape
    // The board's picture is drawn at 760 x 840, with its intersections 80 apart.
    readonly property real boardScale: Math.min(boardArea.width / 760, boardArea.height / 840)
    readonly property real columnWidth: side ? (width - 760 * boardScale) / 2 : width
    readonly property real rowHeight: 120
    // Trays hold six slots 100 apart, in the tray's own units.
    readonly property real trayScale: side ? Math.min(0.9, (height - 2 * rowHeight) / 600)
                                           : Math.min(0.75, (width - topPlate.width - 3 * Theme.gap) / 600)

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
    // On its side two of them share the room beside the tray.
    component ToolButton: IconButton {
        implicitWidth: Theme.touch + (table.side ? 0 : 8)
        implicitHeight: Theme.touch + (table.side ? 0 : 8)
    }

    // Where the board goes: between the plates upright, between the columns on its side.
    Item {
        id: boardArea
        x: table.side ? 0 : Theme.gapSmall
        y: table.side ? Theme.gapSmall : 2 * table.rowHeight + Theme.gapSmall
        width: table.side ? table.width : table.width - 2 * Theme.gapSmall
        height: table.side ? table.height - 2 * Theme.gapSmall : table.height - 4 * table.rowHeight - 2 * Theme.gapSmall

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
                        width: 34
                        height: 34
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
            }
        }
    }

    // The opponent: above the board, or in the left column.
    Item {
        id: topZone
        x: 0
        y: table.side ? 0 : 0
        width: table.columnWidth
        height: table.side ? table.height : 2 * table.rowHeight

        RowLayout {
            id: topBar
            x: Theme.gap
            y: Theme.gapSmall
            width: parent.width - 2 * Theme.gap
            height: Theme.touch + 8
            spacing: Theme.gap

            ToolButton {
                id: back
                key: "GAME_BOARD_BACK"
                icon: "back"
                handler: "OnBackClick"

                EscapeKey {}
            }
            Label {
                id: title
                Layout.fillWidth: true
                // The column on its side has room for two short lines.
                size: table.side ? Theme.textNote : Theme.textTitle
                title: true
                mayShrink: !table.side
                color: Theme.ink
            }
            Row {
                visible: !table.side
                spacing: Theme.gapSmall

                Label { key: "GameBoard_Text_StepTime"; size: Theme.textNote; color: Theme.inkSoft }
                Label { text: stepCount.text; size: Theme.textNote; color: Theme.ink; bold: true }
            }
        }
        PlayerInfoItem {
            id: topPlate
            x: Theme.gap
            y: table.side ? topBar.y + topBar.height + Theme.gap : topBar.y + topBar.height + Theme.gapSmall
            width: table.side ? parent.width - 100 * table.trayScale - 3 * Theme.gap : 360
            height: implicitHeight
        }
        TrayFrame {
            anchors.fill: topTrayPlace
            anchors.margins: -4
        }
        Item {
            id: topTrayPlace
            x: table.side ? parent.width - width - Theme.gap : topPlate.x + topPlate.width + Theme.gap
            y: table.side ? (parent.height - height) / 2 : topPlate.y + (topPlate.height - height) / 2
            width: topTray.width * table.trayScale
            height: topTray.height * table.trayScale

            Tray { id: topTray; anchors.centerIn: parent }
        }
    }

    // The player: below the board, or in the right column.
    Item {
        id: bottomZone
        x: table.side ? table.width - table.columnWidth : 0
        y: table.side ? 0 : table.height - 2 * table.rowHeight
        width: table.columnWidth
        height: table.side ? table.height : 2 * table.rowHeight

        TrayFrame {
            anchors.fill: bottomTrayPlace
            anchors.margins: -4
        }
        Item {
            id: bottomTrayPlace
            x: table.side ? Theme.gapSmall : bottomPlate.x + bottomPlate.width + Theme.gap
            y: table.side ? (parent.height - height) / 2 : bottomPlate.y + (bottomPlate.height - height) / 2
            width: bottomTray.width * table.trayScale
            height: bottomTray.height * table.trayScale

            Tray { id: bottomTray; anchors.centerIn: parent }
        }
        PlayerInfoItem {
            id: bottomPlate
            x: table.side ? bottomTrayPlace.x + bottomTrayPlace.width + 2 * Theme.gap : Theme.gap
            y: table.side ? Theme.gapSmall + Theme.touch + 8 + Theme.gap : Theme.gapSmall
            width: table.side ? parent.width - x - Theme.gap : 360
            height: implicitHeight
            forMe: true
        }
        Row {
            id: moveCount
            x: table.side ? bottomPlate.x : Theme.gap
            y: table.side ? bottomPlate.y + bottomPlate.height + Theme.gap : parent.height
            visible: table.side
            spacing: Theme.gapSmall

            Label { key: "GameBoard_Text_StepTime"; size: Theme.textNote; color: Theme.inkSoft }
            Label { id: stepCount; size: Theme.textNote; color: Theme.ink; bold: true }
        }

        GridLayout {
            id: tools
            x: table.side ? bottomPlate.x : Theme.gap
            y: table.side ? parent.height - height - Theme.gap : table.rowHeight + (table.rowHeight - height) / 2
            width: table.side ? parent.width - x - Theme.gap : parent.width - 2 * Theme.gap
            columns: table.side ? 2 : 5
            columnSpacing: table.side ? Theme.gapSmall : Theme.gap
            rowSpacing: Theme.gap

            ToolButton {
                id: undo
                Layout.alignment: Qt.AlignHCenter
                key: "GameBoard_FullScreen_Bottom_BtnsHolder_ToolButtonsLocal_BtnMenu_MenuBox_bg_BtnUndo_Label"
                icon: "undo"

                UndoBtn { redPoint: undoBadge }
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
            ToolButton {
                id: restart
                Layout.alignment: Qt.AlignHCenter
                key: "GameBoard_FullScreen_Bottom_BtnsHolder_ToolButtonsLocal_BtnMenu_MenuBox_bg_BtnRestart_Label"
                icon: "restart"
                handler: "OnResetClick"
            }
            ToolButton {
                id: help
                Layout.alignment: Qt.AlignHCenter
                key: "INTRO_TITLE"
                icon: "book"
                handler: "OnHelpClick"
            }
            ToolButton {
                id: settings
                Layout.alignment: Qt.AlignHCenter
                key: "GameBoard_FullScreen_Bottom_BtnsHolder_ToolButtonsLocal_BtnMenu_MenuBox_bg_BtnSetting_Label"
                icon: "settings"
                handler: "OnSettingClick"
            }
        }
    }
}
