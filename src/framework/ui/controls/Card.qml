import QtQuick
import QtQuick.Layouts
import Xiangqi

// The face of a list's cell: a slip of paper that fills its parent, with a row for what is written inside.
RoundedRect {
    id: card

    default property alias content: row.data
    property alias spacing: row.spacing
    // For the row that stands out: the player's own, or the chosen one.
    property bool highlighted

    anchors.fill: parent
    radius: Theme.radiusSmall
    color: highlighted ? Qt.tint(Theme.paperLight, Qt.alpha(Theme.gold, 0.3)) : Theme.paperLight
    borderWidth: highlighted ? 3 : Theme.stroke
    borderColor: highlighted ? Theme.cinnabar : Theme.rule

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        anchors.leftMargin: Theme.gap + 4
        anchors.rightMargin: Theme.gap + 4
        spacing: Theme.gap
    }
}
