import QtQuick
import Xiangqi

// The open composition: everything floats over the landscape.
MainBoardParts {
    id: menu

    modes.columns: 2
    // Sideways the small buttons share the bottom with the dock, and take as many rows as they need.
    offers.columns: Theme.landscape ? Math.max(1, Math.floor((sideways.width - buttons.width - Theme.gap) / 164)) : 4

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

    // The title and the small buttons on the left; the ways to play, the tip and the dock on the right.
    Item {
        id: sideways
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: menu.topBarHeight }

        Slot {
            id: stage
            part: menu.showcase
            anchors { left: parent.left; right: cards.left; rightMargin: Theme.gap; top: parent.top; bottom: rail.top }
        }
        Slot {
            id: rail
            part: menu.offers
            anchors { left: parent.left; bottom: parent.bottom }
        }
        Slot {
            id: cards
            part: menu.modes
            anchors { right: parent.right; top: parent.top }
        }
        Slot {
            part: menu.tipLine
            anchors { left: cards.left; right: parent.right; top: cards.bottom; topMargin: Theme.gap }
        }
        Row {
            id: buttons
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: Theme.gapSmall

            Slot { part: menu.dock }
            Slot { part: menu.settings }
        }
    }
}
