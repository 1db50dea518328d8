import QtQuick
import QtQuick.Layouts
import Xiangqi

// A watched desk. Upright, black's plate is above the board, red's below it, and the spectators' chat
// under both; on its side the plates and the chat stand right of the board, between its two trays.
WatchBoard {
    id: screen

    chess: qiyo
    playerInfoItemTop: topPlate
    playerInfoItemBottom: bottomPlate
    onlinePanel: deskPanel
    watchCount: watchers
    modeTitle: title

    readonly property bool side: Theme.landscape
    readonly property real trayScale: side ? Math.min(0.8, (height - 2 * Theme.margin) / 600)
                                           : Math.min(0.75, (width - topPlate.width - 3 * Theme.gap) / 600)
    readonly property real strip: 100 * trayScale + 2 * Theme.gap
    readonly property real panelWidth: 420
    readonly property real rowHeight: 120
    readonly property real barHeight: Theme.touch + 2 * Theme.gapSmall
    readonly property real chatHeight: 320
    // The board's picture is drawn at 760 x 840, with its intersections 80 apart.
    readonly property real boardScale: side ? Math.min((height - 2 * Theme.gapSmall) / 840,
                                                       (width - 2 * strip - panelWidth) / 760)
                                            : Math.min((width - 2 * Theme.gapSmall) / 760,
                                                       (height - barHeight - 2 * rowHeight - chatHeight - 2 * Theme.gapSmall) / 840)

    component TrayFrame: Rectangle {
        radius: Theme.radiusSmall
        rotation: Theme.seamless
        color: Qt.alpha(Theme.woodDark, 0.18)
        border.width: Theme.stroke
        border.color: Qt.alpha(Theme.woodDark, 0.35)
    }
    component Tray: Item {
        width: screen.side ? 100 : 600
        height: screen.side ? 600 : 100
        scale: screen.trayScale
    }
    // A line of the chat. Its bubble leans to the writer's side.
    component Line: WatchMsgItem {
        id: line

        property bool mine
        property bool notice

        msg: text
        avatar: notice ? null : face.picture
        nickname: notice ? null : name
        Layout.fillWidth: true
        implicitHeight: notice ? text.implicitHeight + Theme.gap : Math.max(face.height, column.implicitHeight)

        AvatarRing {
            id: face
            visible: !line.notice
            x: line.mine ? parent.width - width : 0
            size: 56
        }
        ColumnLayout {
            id: column
            x: line.notice ? 0 : line.mine ? 0 : face.width + Theme.gapSmall
            width: parent.width - (line.notice ? 0 : face.width + Theme.gapSmall)
            spacing: 2

            Label {
                id: name
                Layout.fillWidth: true
                visible: !line.notice
                size: Theme.textSmall
                color: Theme.inkSoft
                align: line.mine ? Text.AlignRight : Text.AlignLeft
                mayElide: true
            }
            Label {
                id: text
                Layout.fillWidth: true
                size: line.notice ? Theme.textSmall : Theme.textNote
                color: line.notice ? Theme.cinnabar : Theme.ink
                align: line.notice ? Text.AlignHCenter : line.mine ? Text.AlignRight : Text.AlignLeft
            }
        }
    }

    Item {
        id: boardArea
        x: screen.side ? screen.strip : 0
        y: screen.side ? 0 : screen.barHeight + screen.rowHeight
        width: screen.side ? 760 * screen.boardScale : screen.width
        height: screen.side ? screen.height : 840 * screen.boardScale + 2 * Theme.gapSmall

        QiyoBoard {
            id: board
            anchors.centerIn: parent
            width: 760
            height: 840
            scale: screen.boardScale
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
                    ImageBase { width: 40; height: 40; sprite: Assets.sprite("GameMark/dot") }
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

    // Right of the board's strips on its side; the whole width upright.
    Item {
        id: panel
        x: screen.side ? 2 * screen.strip + boardArea.width : 0
        width: screen.width - x
        height: screen.height
    }

    RowLayout {
        id: topBar
        x: panel.x + Theme.gap
        y: Theme.gapSmall
        width: panel.width - 2 * Theme.gap
        spacing: Theme.gap

        IconButton {
            objectName: "back"
            key: "GAME_BOARD_BACK"
            icon: "back"
            handler: "OnBackClick"

            EscapeKey {}
        }
        Label {
            id: title
            Layout.fillWidth: true
            size: screen.side ? Theme.textBody : Theme.textTitle
            title: true
            mayShrink: true
        }
        IconButton {
            objectName: "collect"
            key: "WATCH_BOARD_COLLECT"
            icon: "book"
            handler: "OnCollectClick"
        }
        // On its side the bar has room for the title and the record's button alone.
        IconButton {
            objectName: "invite"
            visible: !screen.side
            key: "WATCH_BOARD_INVITE"
            icon: "share"
            handler: "OnInviteClick"
        }
    }

    PlayerInfoItem {
        id: topPlate
        x: panel.x + Theme.gap
        y: topBar.y + topBar.height + Theme.gapSmall
        width: screen.side ? panel.width - 2 * Theme.gap : 360
        height: implicitHeight
        upright: true
        bubbleBelow: true
    }
    PlayerInfoItem {
        id: bottomPlate
        x: panel.x + Theme.gap
        y: screen.side ? topPlate.y + topPlate.height + Theme.gap : boardArea.y + boardArea.height + Theme.gapSmall
        width: topPlate.width
        height: implicitHeight
        upright: true
    }

    TrayFrame { anchors.fill: topTrayPlace; anchors.margins: -4 }
    Item {
        id: topTrayPlace
        x: screen.side ? Theme.gap : topPlate.x + topPlate.width + Theme.gap
        y: screen.side ? (screen.height - height) / 2 : topPlate.y + (topPlate.height - height) / 2
        width: topTray.width * screen.trayScale
        height: topTray.height * screen.trayScale

        Tray { id: topTray; anchors.centerIn: parent }
    }
    TrayFrame { anchors.fill: bottomTrayPlace; anchors.margins: -4 }
    Item {
        id: bottomTrayPlace
        x: screen.side ? boardArea.x + boardArea.width + Theme.gap : bottomPlate.x + bottomPlate.width + Theme.gap
        y: screen.side ? (screen.height - height) / 2 : bottomPlate.y + (bottomPlate.height - height) / 2
        width: bottomTray.width * screen.trayScale
        height: bottomTray.height * screen.trayScale

        Tray { id: bottomTray; anchors.centerIn: parent }
    }

    // The spectators' chat: the lines, and a field to write in.
    WatchChatPanel {
        id: chat
        x: panel.x + Theme.gap
        y: bottomPlate.y + bottomPlate.height + Theme.gap
        width: panel.width - 2 * Theme.gap
        height: screen.height - y - Theme.gapSmall
        input: field
        oppMsgItem: oppLine
        mineMsgItem: mineLine
        systemMsgItem: systemLine
        chatItemParent: lines
        scrollbar: scroller

        Component { id: oppLine; Line {} }
        Component { id: mineLine; Line { mine: true } }
        Component { id: systemLine; Line { notice: true } }

        Slip { anchors.fill: parent }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            spacing: Theme.gapSmall

            Label {
                id: watchers
                Layout.fillWidth: true
                size: Theme.textSmall
                color: Theme.inkSoft
                align: Text.AlignHCenter
                mayElide: true
            }
            ScrollPane {
                id: scroller
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    id: lines
                    objectName: "chatLines"
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Input {
                    id: field
                    objectName: "chatInput"
                    Layout.fillWidth: true
                    hintKey: "WATCH_CHAT_PANEL_HINT"
                    // On its side the field has room for its words alone.
                    icon: screen.side ? "" : "chat"
                }
                PrimaryButton {
                    objectName: "send"
                    Layout.preferredWidth: screen.side ? 136 : 200
                    key: "WATCH_CHAT_PANEL_SEND"
                    handler: "OnSendClick"
                    target: chat
                }
            }
        }
    }

    // A desk before its game: a note while a seat is free.
    OnlineGamePanel {
        id: deskPanel
        visible: false
        // With both seats taken there is nothing to show until the game starts.
        opacity: matchingNote.visible ? 1 : 0
        x: boardArea.x + (boardArea.width - width) / 2
        y: boardArea.y + (boardArea.height - height) / 2
        width: Math.min(boardArea.width - 2 * Theme.gap, 520)
        height: waitingColumn.implicitHeight + 2 * Theme.margin
        oppMatchingNode: matchingNote

        Panel { anchors.fill: parent }
        ColumnLayout {
            id: waitingColumn
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gapSmall

            Label {
                Layout.fillWidth: true
                key: "WATCH_BOARD_WAITING"
                align: Text.AlignHCenter
            }
            Label {
                id: matchingNote
                Layout.fillWidth: true
                key: "WATCH_BOARD_MATCHING"
                size: Theme.textNote
                color: Theme.inkSoft
                align: Text.AlignHCenter
            }
        }
    }
}
