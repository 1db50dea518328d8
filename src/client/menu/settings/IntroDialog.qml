import QtQuick
import QtQuick.Layouts
import Xiangqi

// The rules of the game.
UIBehaviour {
    id: intro

    // Wrapped text is given its width outright: nested layouts lose track of its height.
    readonly property real pageWidth: Theme.landscape ? 1078 : 570
    readonly property real boardWidth: Theme.landscape ? 418 : 494

    component Heading: RowLayout {
        property alias key: words.key

        spacing: Theme.gap

        Rectangle { implicitWidth: 8; implicitHeight: 32; radius: 4; color: Theme.cinnabar }
        Label { id: words; size: Theme.textButton; color: Theme.cinnabarDeep; title: true }
        Rectangle { Layout.fillWidth: true; implicitHeight: Theme.stroke; color: Theme.rule }
    }
    component Mark: RowLayout {
        property alias source: sign.source
        property alias key: meaning.key

        spacing: Theme.gapSmall

        Picture { id: sign }
        Label { id: meaning; size: Theme.textNote; color: Theme.inkSoft }
    }
    component Rule: RuleCard {
        implicitWidth: Theme.landscape ? (intro.pageWidth - Theme.gap) / 2 : intro.pageWidth
        Layout.fillHeight: true
    }
    component Cards: GridLayout {
        columns: Theme.landscape ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
    }

    Dialog {
        titleKey: "INTRO_TITLE"
        width: intro.pageWidth + 102

        ScrollPane {
            id: rules
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(intro.height - 232, 1200)

            GridLayout {
                columns: Theme.landscape ? 2 : 1
                columnSpacing: Theme.margin
                rowSpacing: Theme.gap

                OpeningPosition {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: intro.boardWidth
                    Layout.preferredHeight: intro.boardWidth * implicitHeight / implicitWidth
                }
                Column {
                    id: basics

                    readonly property real textWidth: intro.pageWidth - (Theme.landscape ? intro.boardWidth + Theme.margin : 0)

                    spacing: Theme.gap

                    Heading { width: basics.textWidth; key: "INTRO_BOARD" }
                    Label { width: basics.textWidth; key: "INTRO_GOAL_TEXT" }
                    Label { width: basics.textWidth; key: "INTRO_BOARD_TEXT" }
                }
            }

            Heading { key: "INTRO_PIECES"; Layout.topMargin: Theme.gap }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gapLarge

                Mark { source: "Rules/mark_move"; key: "INTRO_LEGEND_MOVE" }
                Mark { source: "Rules/mark_capture"; key: "INTRO_LEGEND_CAPTURE" }
                Mark { source: "Rules/mark_barred"; key: "INTRO_LEGEND_BLOCKED" }
            }
            Cards {
                Rule { key: "INTRO_GENERAL"; diagram: "general"; piece: "k" }
                Rule { key: "INTRO_ADVISOR"; diagram: "advisor"; piece: "a" }
                Rule { key: "INTRO_ELEPHANT"; diagram: "elephant"; piece: "b" }
                Rule { key: "INTRO_HORSE"; diagram: "horse"; piece: "n" }
                Rule { key: "INTRO_CHARIOT"; diagram: "chariot"; piece: "r" }
                Rule { key: "INTRO_CANNON"; diagram: "cannon"; piece: "c" }
                Rule { key: "INTRO_SOLDIER"; diagram: "soldier"; piece: "p" }
                Rule { key: "INTRO_FACING"; diagram: "facing" }
            }

            Heading { key: "INTRO_ENDING"; Layout.topMargin: Theme.gap }
            Cards {
                Rule { key: "INTRO_MATE"; diagram: "mate" }
                Rule { id: lastRule; key: "INTRO_DRAW" }
            }
        }
    }
}
