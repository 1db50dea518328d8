import QtQuick
import Xiangqi

// The scholar's study: the title is painted on a scroll, and the small things lie in a wooden tray.
MainBoardParts {
    id: menu

    modes.columns: Theme.landscape ? 4 : 1
    offers.columns: 4

    component Painting: PaperScroll {
        Slot {
            part: menu.showcase
            anchors { fill: parent; margins: Theme.gapSmall }
        }
    }
    component Tray: Pill {
        default property alias content: inside.data
        readonly property real room: width - 2 * inside.x

        height: inside.height + 2 * inside.y
        radius: Theme.gapLarge
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(Theme.wood, 1.2) }
            GradientStop { position: 1; color: Theme.woodDark }
        }

        Column {
            id: inside
            x: Theme.radius
            y: 12
            spacing: Theme.gapSmall
        }
    }

    MainBroadAdaptor {
        portrait: upright
        landscape: sideways
    }

    Item {
        id: upright
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: menu.topBarHeight + Theme.gapSmall }

        Painting {
            id: hanging

            readonly property real room: shelf.y - Theme.gap

            y: (room - height) / 2
            width: cards.x
            height: Math.min(room, 1100)
        }
        Slot {
            id: cards
            part: menu.modes
            anchors { right: parent.right; verticalCenter: hanging.verticalCenter }
        }
        Column {
            id: shelf
            anchors.bottom: parent.bottom
            spacing: Theme.gap

            Slot { part: menu.offers; width: upright.width }
            Tray {
                id: deepTray
                width: upright.width

                Slot { part: menu.dock; width: deepTray.room }
                Row {
                    spacing: Theme.gap

                    Slot { part: menu.tipLine; y: Theme.gapSmall; width: deepTray.room - gear.width - Theme.gap }
                    Slot { id: gear; part: menu.settings }
                }
            }
        }
    }

    Item {
        id: sideways
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: menu.topBarHeight }

        Painting {
            id: unrolled
            width: side.x - (side.width > 0 ? Theme.gap : 0)
            height: desk.y - Theme.gapSmall
        }
        Slot {
            id: side
            part: menu.offers
            anchors { right: parent.right; verticalCenter: unrolled.verticalCenter }
        }
        Column {
            id: desk
            anchors.bottom: parent.bottom
            spacing: Theme.gapSmall

            Slot { part: menu.modes; width: sideways.width }
            Tray {
                id: longTray
                width: sideways.width

                Row {
                    spacing: Theme.gap

                    Slot { part: menu.tipLine; y: Theme.gapSmall; width: longTray.room - buttons.width - Theme.gap }
                    Row {
                        id: buttons
                        spacing: Theme.gap

                        Slot { part: menu.dock }
                        Slot { part: menu.settings }
                    }
                }
            }
        }
    }
}
