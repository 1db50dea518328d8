import QtQuick
import QtQuick.Layouts
import Xiangqi

// The rules of the game.
UIBehaviour {
    id: intro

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
    component Cards: GridLayout {
        columns: Theme.landscape ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
    }

    Dialog {
        titleKey: "INTRO_TITLE"
        width: Theme.landscape ? 1180 : 672

        ScrollPane {
            id: rules
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(intro.height - 232, 1200)

            GridLayout {
                columns: Theme.landscape ? 2 : 1
                columnSpacing: Theme.margin
                rowSpacing: Theme.gap

                Picture {
                    id: board

                    readonly property real unit: width / 760
                    readonly property var ranks: ["rnbakabnr", "", " c     c", "p p p p p"]

                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Theme.landscape ? 418 : 494
                    Layout.preferredHeight: Layout.preferredWidth * 840 / 760
                    source: "BoardSkin/f_board_201"

                    // The opening position: Red's half mirrors Black's.
                    Repeater {
                        model: ["b", "r"].reduce((men, side) => men.concat(...board.ranks.map(
                            (row, rank) => row.split("").map((kind, file) => ({side, kind, file, rank})))), [])
                            .filter(man => man.kind !== " ")

                        Picture {
                            required property var modelData

                            x: (60 + 80 * modelData.file) * board.unit - width / 2
                            y: (60 + 80 * (modelData.side === "b" ? modelData.rank : 9 - modelData.rank)) * board.unit - height / 2
                            width: 88 * board.unit
                            height: width
                            source: "Piece301/" + modelData.side + modelData.kind
                        }
                    }
                }
                ColumnLayout {
                    spacing: Theme.gap

                    Heading { key: "INTRO_BOARD" }
                    Label { Layout.fillWidth: true; key: "INTRO_GOAL_TEXT" }
                    Label { Layout.fillWidth: true; key: "INTRO_BOARD_TEXT" }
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
                RuleCard { key: "INTRO_GENERAL"; diagram: "general"; piece: "k" }
                RuleCard { key: "INTRO_ADVISOR"; diagram: "advisor"; piece: "a" }
                RuleCard { key: "INTRO_ELEPHANT"; diagram: "elephant"; piece: "b" }
                RuleCard { key: "INTRO_HORSE"; diagram: "horse"; piece: "n" }
                RuleCard { key: "INTRO_CHARIOT"; diagram: "chariot"; piece: "r" }
                RuleCard { key: "INTRO_CANNON"; diagram: "cannon"; piece: "c" }
                RuleCard { key: "INTRO_SOLDIER"; diagram: "soldier"; piece: "p" }
                RuleCard { key: "INTRO_FACING"; diagram: "facing" }
            }

            Heading { key: "INTRO_ENDING"; Layout.topMargin: Theme.gap }
            Cards {
                RuleCard { key: "INTRO_MATE"; diagram: "mate" }
                RuleCard { id: lastRule; key: "INTRO_DRAW" }
            }
        }
    }
}
