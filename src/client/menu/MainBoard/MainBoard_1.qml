import QtQuick
import QtQuick.Layouts
import Xiangqi

// The scholar's study: the title is painted on a scroll, and the small things lie in a wooden tray.
MainBoardParts {
    id: menu

    modes.columns: Theme.landscape ? 4 : 1
    offers.columns: 4

    component Painting: PaperScroll {
        property alias part: slot.part

        Layout.fillWidth: true
        Layout.fillHeight: true

        Slot {
            id: slot
            part: null
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
        }
    }
    component Tray: Pill {
        default property alias content: grid.data
        property alias columns: grid.columns

        Layout.fillWidth: true
        implicitHeight: grid.implicitHeight + 2 * grid.y
        radius: Theme.gapLarge
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(Theme.wood, 1.2) }
            GradientStop { position: 1; color: Theme.woodDark }
        }

        GridLayout {
            id: grid
            x: Theme.radius
            y: 12
            width: parent.width - 2 * x
            columnSpacing: Theme.gap
            rowSpacing: 0
        }
    }

    MainBroadAdaptor {
        portrait: upright
        landscape: sideways
    }

    ColumnLayout {
        id: upright
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        anchors.topMargin: menu.topBarHeight + Theme.gapSmall
        spacing: Theme.gap

        RowLayout {
            spacing: 0

            Painting { part: menu.showcase; Layout.alignment: Qt.AlignVCenter; Layout.maximumHeight: 1100 }
            Slot { part: menu.modes }
        }
        Slot { part: menu.offers; Layout.fillWidth: true }
        Tray {
            columns: 2

            Slot { part: menu.dock; Layout.fillWidth: true; Layout.columnSpan: 2 }
            Slot { part: menu.tipLine; Layout.fillWidth: true }
            Slot { part: menu.settings }
        }
    }

    ColumnLayout {
        id: sideways
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        anchors.topMargin: menu.topBarHeight
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gapSmall

            Painting { part: menu.showcase }
            Slot { part: menu.offers }
        }
        Slot { part: menu.modes; Layout.fillWidth: true }
        Tray {
            Slot { part: menu.tipLine; Layout.fillWidth: true }
            Slot { part: menu.dock }
            Slot { part: menu.settings }
        }
    }
}
