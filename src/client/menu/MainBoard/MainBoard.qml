import QtQuick
import QtQuick.Layouts
import Xiangqi

// The open composition: everything floats over the landscape.
MainBoardParts {
    id: menu

    modes.columns: 2
    offers.columns: Theme.landscape ? 2 : 4

    MainBroadAdaptor {
        portrait: upright
        landscape: sideways
    }

    ColumnLayout {
        id: upright
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        anchors.topMargin: menu.topBarHeight
        spacing: Theme.gap

        Slot { part: menu.offers; Layout.alignment: Qt.AlignRight }
        Slot { part: menu.showcase; Layout.fillWidth: true; Layout.fillHeight: true }
        Slot { part: menu.modes; Layout.fillWidth: true }
        Slot { part: menu.dock; Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.gap

            Slot { part: menu.tipLine; Layout.fillWidth: true }
            Slot { part: menu.settings }
        }
    }

    ColumnLayout {
        id: sideways
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        anchors.topMargin: menu.topBarHeight
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Slot { part: menu.offers; Layout.alignment: Qt.AlignTop }
            Slot { part: menu.showcase; Layout.fillWidth: true; Layout.fillHeight: true }
            Slot { part: menu.modes }
        }
        RowLayout {
            spacing: Theme.gap

            Slot { part: menu.tipLine; Layout.fillWidth: true; Layout.maximumWidth: 820 }
            Item { Layout.fillWidth: true }
            Slot { part: menu.dock }
            Slot { part: menu.settings }
        }
    }
}
