import QtQuick
import QtQuick.Layouts
import Xiangqi

// A groove whose width the tabs written inside it share evenly.
Rectangle {
    default property alias content: row.data

    implicitWidth: row.implicitWidth
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: Theme.paperDeep
    border.width: Theme.stroke
    border.color: Theme.rule

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0
    }
}
