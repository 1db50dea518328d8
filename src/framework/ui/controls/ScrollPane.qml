import QtQuick
import QtQuick.Layouts
import Xiangqi

// A column that scrolls when it is given less room than it needs.
Flickable {
    id: pane

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: contentHeight
    contentHeight: column.implicitHeight
    interactive: contentHeight > height
    clip: interactive
    boundsBehavior: Flickable.StopAtBounds

    FocusPaneItem {}

    ColumnLayout {
        id: column
        width: pane.width - 14
        x: pane.interactive ? 0 : 7
        spacing: Theme.gap
    }

    ScrollMark {
        parent: pane
        anchors.fill: parent
        view: pane
    }
}
