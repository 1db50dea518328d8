import QtQuick
import Xiangqi

// A mounted scroll: rice paper on jade silk between two rods. It hangs when it is higher than wide,
// and lies unrolled otherwise. What is written inside is on the paper.
Item {
    id: scroll

    default property alias content: paper.data
    readonly property bool lying: width > height

    // Drawn hanging, and turned as a whole.
    Item {
        id: mount
        anchors.centerIn: parent
        width: scroll.lying ? scroll.height : scroll.width
        height: scroll.lying ? scroll.width : scroll.height
        rotation: scroll.lying ? -90 : 0

        Rectangle {
            anchors.fill: silk
            anchors.margins: -5
            radius: Theme.radiusSmall
            color: Theme.shadow
        }
        Rectangle {
            id: silk
            anchors.fill: parent
            anchors.margins: Theme.radius
            color: Theme.jade
            border.width: Theme.stroke
            border.color: Qt.darker(color, 1.4)
        }
        Repeater {
            model: 2

            Item {
                required property int index

                y: index * (mount.height - height)
                width: mount.width
                height: Theme.gapLarge

                Picture {
                    y: index === 0 ? parent.height + 4 : -height - 4
                    width: parent.width
                    height: 20
                    source: "Common/divider"
                    tint: Theme.gold
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 4
                    anchors.bottomMargin: 4
                    radius: Theme.gapSmall
                    color: Theme.gold
                    border.width: Theme.stroke
                    border.color: Theme.wood
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    radius: 5
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.woodDark }
                        GradientStop { position: 0.35; color: Qt.lighter(Theme.wood, 1.15) }
                        GradientStop { position: 1; color: Qt.darker(Theme.woodDark, 1.3) }
                    }
                }
            }
        }
    }

    Rectangle {
        id: paper
        anchors.centerIn: parent
        width: scroll.width - (scroll.lying ? 112 : 72)
        height: scroll.height - (scroll.lying ? 64 : 112)
        border.width: 3
        border.color: Theme.gold
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.paperLight }
            GradientStop { position: 1; color: Theme.paperDeep }
        }
    }
}
