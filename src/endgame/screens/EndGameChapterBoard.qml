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

    // One chapter: its picture under a strip that carries the name and the state.
    component ChapterCell: EndGameChapterItem {
        id: cell

        bg: picture
        chapterNameLabel: name
        goingObj: going
        passedObj: passed
        lockObj: locked
        title: nameStrip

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
                    opacity: press.pressed ? 0.25 : locked.visible ? 0.35 : 0
                }
                // Dark ink under the name, so that it reads on any picture.
                Rectangle {
                    id: nameStrip
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 3
                    height: 88
                    color: Qt.alpha(Theme.ink, 0.62)
                }
                RowLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.gap
                    height: 88 - Theme.gap
                    spacing: Theme.gap

                    Icon {
                        id: locked
                        Layout.alignment: Qt.AlignVCenter
                        name: "lock"
                        tint: Theme.paperLight
                    }
                    Label {
                        id: name
                        Layout.fillWidth: true
                        size: Theme.textTitle
                        title: true
                        color: Theme.paperLight
                        mayShrink: true
                    }
                    Pill {
                        id: going
                        implicitWidth: goingText.implicitWidth + 2 * Theme.gap
                        implicitHeight: 48
                        color: Theme.cinnabar

                        Label {
                            id: goingText
                            anchors.centerIn: parent
                            key: "END_GAME_CHAPTER_GOING"
                            size: Theme.textSmall
                            color: Theme.paperLight
                            bold: true
                        }
                    }
                    Pill {
                        id: passed
                        implicitWidth: passedText.implicitWidth + 2 * Theme.gap
                        implicitHeight: 48
                        color: Theme.jade

                        Label {
                            id: passedText
                            anchors.centerIn: parent
                            key: "END_GAME_CHAPTER_PASSED"
                            size: Theme.textSmall
                            color: Theme.paperLight
                            bold: true
                        }
                    }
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

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                key: "END_GAME_CHAPTER_TITLE"
                size: Theme.textDisplay
                title: true
                mayShrink: true
            }
            Pill {
                id: vip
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
        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapSmall
            key: "END_GAME_CHAPTER_NOTE"
            color: Theme.inkSoft
            size: Theme.textNote
        }
        SimpleScroller {
            id: upright
            objectName: "chaptersUpright"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !Theme.landscape

            ChapterCell { implicitHeight: 236 }
        }
        SimpleScroller {
            id: sideways
            objectName: "chaptersSideways"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: Theme.landscape
            horizontal: true

            ChapterCell { implicitWidth: 420 }
        }
    }

    IconButton {
        id: back
        x: Theme.gapLarge
        y: parent.height - height - Theme.gapLarge
        key: "GAME_BOARD_BACK"
        icon: "back"

        MenuBackBtn {}
    }
}
