import QtQuick
import QtQuick.Layouts
import Xiangqi

// One result of a result dialog: a seal-red or ink-grey ribbon with its title, and a line that tells how
// the game ended.
GameOverItem {
    id: outcome

    property alias titleKey: heading.key
    property color ribbon: Theme.cinnabar
    // Shown, but drawn by another result that says more: a draw is also a game not won.
    property bool quiet: false

    descLabel: line
    Layout.fillWidth: true
    implicitHeight: quiet ? 0 : column.implicitHeight
    visible: false

    ColumnLayout {
        id: column
        width: parent.width
        visible: !outcome.quiet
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
