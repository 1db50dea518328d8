import QtQuick
import QtQuick.Layouts
import Xiangqi

// The chapters, each a picture with its name and how far the player has come: one above the other
// upright, side by side on a wide screen.
EndGameChapterBoard {
    id: board

    portraitScroll: upright
    landscapeScorll: sideways
    sprVip: vip
    dailyEndGame: daily

    // One chapter: its picture, whose left part is kept quiet for the name, and the mark of its state.
    component ChapterCell: EndGameChapterItem {
        id: cell

        bg: picture
        chapterNameLabel: name
        ownNameLabel: ownName
        goingObj: going
        passedObj: passed
        lockObj: locked
        title: seal

        BaseButton {
            id: press
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            caption: name.text
            handler: "OnClick"
            target: cell

            Rectangle {
                id: frame
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.paperDeep
                border.width: 3
                border.color: press.focusItem.focused ? Theme.focus : Theme.woodDark
                clip: true

                ImageBase {
                    id: picture
                    anchors.fill: parent
                    anchors.margins: 3
                    fillMode: ImageBase.Crop
                    grey: locked.visible
                }
                Rectangle {
                    anchors.fill: parent
                    radius: frame.radius
                    color: Theme.ink
                    opacity: press.pressed ? 0.2 : 0
                }
                // Left of the picture's middle in a wide cell, along the foot of a tall one, on a wash of
                // paper that keeps the name readable over the greyed picture of a locked chapter.
                Rectangle {
                    anchors.fill: names
                    anchors.margins: -Theme.gapSmall
                    radius: Theme.radius
                    color: Theme.paperLight
                    opacity: 0.8
                }
                Column {
                    id: names
                    readonly property bool tall: frame.height > frame.width
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gapLarge
                    anchors.verticalCenter: tall ? undefined : parent.verticalCenter
                    anchors.bottom: tall ? parent.bottom : undefined
                    anchors.bottomMargin: Theme.gapLarge
                    width: tall ? parent.width - 2 * Theme.gapLarge : parent.width * 0.42
                    spacing: Theme.gapSmall

                    Label {
                        id: name
                        width: parent.width
                        size: Theme.textTitle
                        title: true
                        color: Theme.ink
                        mayShrink: true
                    }
                    Label {
                        id: ownName
                        width: parent.width
                        size: Theme.textNote
                        bold: true
                        color: locked.visible ? Theme.ink : Theme.inkSoft
                    }
                    // A cinnabar stroke under the name of a chapter that is open.
                    Rectangle {
                        id: seal
                        width: Math.min(parent.width, name.implicitWidth)
                        height: 6
                        radius: 3
                        color: Theme.cinnabar
                    }
                }
                Picture {
                    id: locked
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.gap
                    width: 72
                    height: 72
                    source: "Book/EndGame/EndGame/lock"
                }
                Picture {
                    id: going
                    anchors.fill: locked
                    source: "Book/EndGame/EndGame/going"
                }
                Picture {
                    id: passed
                    anchors.fill: locked
                    source: "Book/EndGame/EndGame/passed"
                }
            }
        }
    }

    // Below the top bar.
    ColumnLayout {
        id: page
        anchors.fill: parent
        anchors.topMargin: 128 + Theme.gap
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.bottomMargin: Theme.gapLarge + Theme.touch + Theme.gap
        spacing: Theme.gapSmall

        // The title, the VIP mark and the note: the note below upright, beside the title on a wide screen,
        // where the height is wanted for the puzzles.
        GridLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapSmall
            columnSpacing: Theme.gap
            rowSpacing: Theme.gapSmall

            Label {
                Layout.row: 0
                Layout.column: 0
                Layout.fillWidth: !Theme.landscape
                key: "END_GAME_CHAPTER_TITLE"
                size: Theme.textDisplay
                title: true
                mayShrink: true
            }
            Label {
                Layout.row: Theme.landscape ? 0 : 1
                Layout.column: Theme.landscape ? 1 : 0
                Layout.columnSpan: Theme.landscape ? 1 : 2
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                key: "END_GAME_CHAPTER_NOTE"
                color: Theme.inkSoft
                size: Theme.textNote
                mayShrink: true
            }
            Pill {
                id: vip
                Layout.row: 0
                Layout.column: Theme.landscape ? 2 : 1
                implicitWidth: vipText.implicitWidth + 2 * Theme.gap
                implicitHeight: 52
                color: Theme.gold
                visible: false

                Label {
                    id: vipText
                    anchors.centerIn: parent
                    key: "END_GAME_CHAPTER_VIP"
                    color: Theme.woodDark
                    bold: true
                }
            }
        }
        // Today's puzzle heads the chapters: above them upright, beside them on a wide screen.
        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.gap
            rowSpacing: Theme.gapSmall

            DailyEndGamePanel {
                id: daily
                objectName: "DailyEndGame"
                Layout.alignment: Theme.landscape ? Qt.AlignTop : Qt.AlignHCenter
            }
            SimpleScroller {
                id: upright
                objectName: "chaptersUpright"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: !Theme.landscape

                ChapterCell { implicitHeight: 184 }
            }
            SimpleScroller {
                id: sideways
                objectName: "chaptersSideways"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: Theme.landscape
                horizontal: true

                // Tall cards, so that the remote always sees the next one beside the panel.
                ChapterCell { implicitWidth: 290 }
            }
        }
    }
}
