import QtQuick
import Xiangqi

// The root of a scene: it fits the window, and keeps the tip, the wait tip and the fade above whatever
// is written inside it.
ScreenFit {
    id: shell

    default property alias content: screens.data
    // What lies behind everything.
    property alias backdrop: backdropItem.data

    canvas: canvasItem
    gameArea: gameAreaItem
    safeArea: safeAreaItem
    background: backdropItem
    onLandscapeChanged: Theme.landscape = landscape
    Component.onCompleted: Theme.landscape = landscape

    AdaptorManager {}
    AudioManager {}
    FocusManager {}

    Rectangle {
        id: canvasItem
        color: Theme.paper

        Item {
            id: backdropItem
            width: parent.width
        }

        Item {
            id: gameAreaItem

            Item {
                id: safeAreaItem

                Item {
                    id: screens
                    anchors.fill: parent
                }

                FocusFinger { anchors.fill: parent }

                WaitTip {
                    anchors.fill: parent
                    canvasGroup: waitBadge

                    Shade { color: "transparent" }

                    Rectangle {
                        id: waitBadge
                        anchors.centerIn: parent
                        width: 144
                        height: 144
                        radius: Theme.radius
                        color: Theme.toast

                        Spinner {
                            anchors.centerIn: parent
                            tint: Theme.gold
                        }
                    }
                }

                ModTip { anchors.fill: parent }

                Black {
                    anchors.fill: parent
                    canvasGroup: blackness

                    Shade {
                        id: blackness
                        color: "black"
                    }
                }
            }
        }
    }
}
