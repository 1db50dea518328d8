import QtQuick
import QtQuick.Layouts
import Xiangqi

ScoreRuleDialog {
    id: screen

    titleLabel: dialog.titleLabel
    contentLabel: explanation

    Dialog {
        id: dialog
        width: Theme.landscape ? 900 : 640
        spacing: Theme.gapLarge

        Label {
            id: explanation
            Layout.fillWidth: true
            size: Theme.textNote
            color: Theme.inkSoft
        }

        ScrollPane {
            id: titles
            Layout.fillWidth: true
            // Half a row shows at the end, to tell that there is more.
            Layout.preferredHeight: (Theme.landscape ? 5.5 : 10.5) * 56
            spacing: 0

            Repeater {
                model: screen.rows

                Rectangle {
                    required property var modelData
                    required property int index

                    Layout.fillWidth: true
                    implicitHeight: 56
                    radius: Theme.radiusSmall
                    color: index % 2 ? "transparent" : Theme.paperDeep

                    Label {
                        x: Theme.gapLarge
                        height: parent.height
                        text: modelData.title
                    }
                    Label {
                        x: parent.width - width - Theme.gapLarge
                        height: parent.height
                        text: modelData.score
                        color: Theme.cinnabarDeep
                    }
                }
            }
        }
    }
}
