import QtQuick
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

    Item {
        id: upright
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: menu.topBarHeight }

        Slot { id: corner; part: menu.offers; anchors.right: parent.right }
        Slot {
            part: menu.showcase
            anchors { top: corner.bottom; bottom: foot.top; bottomMargin: Theme.gap }
            width: parent.width
        }
        Column {
            id: foot
            anchors.bottom: parent.bottom
            spacing: Theme.gap

            Slot { part: menu.modes; width: upright.width }
            Slot { part: menu.dock; width: upright.width }
            Row {
                spacing: Theme.gap

                Slot { part: menu.tipLine; y: Theme.gapSmall; width: upright.width - gear.width - Theme.gap }
                Slot { id: gear; part: menu.settings }
            }
        }
    }

    Item {
        id: sideways
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: menu.topBarHeight }

        Slot { id: rail; part: menu.offers }
        Slot {
            id: stage
            part: menu.showcase
            anchors { left: rail.right; right: cards.left; top: parent.top; bottom: buttons.top }
        }
        Slot {
            id: cards
            part: menu.modes
            anchors { right: parent.right; verticalCenter: stage.verticalCenter }
        }
        Slot {
            part: menu.tipLine
            anchors.verticalCenter: buttons.verticalCenter
            width: Math.min(760, buttons.x - Theme.gap)
        }
        Row {
            id: buttons
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: Theme.gap

            Slot { part: menu.dock }
            Slot { part: menu.settings }
        }
    }
}
