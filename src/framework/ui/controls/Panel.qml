import QtQuick
import Xiangqi

// A sheet of rice paper in a wooden frame. Clicks do not pass through it.
Clickable {
    id: panel

    // A soft shadow, without shaders: a few faint, ever larger rectangles.
    Repeater {
        model: 4

        Rectangle {
            required property int index

            anchors.fill: parent
            anchors.margins: -3 * (index + 1)
            anchors.topMargin: 6 - 3 * (index + 1)
            anchors.bottomMargin: -6 - 3 * (index + 1)
            radius: Theme.radius + 3 * (index + 1)
            color: Theme.shadow
            opacity: 0.35
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border.width: Theme.stroke
        border.color: Theme.woodDark
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.wood }
            GradientStop { position: 1; color: Qt.darker(Theme.wood, 1.35) }
        }
    }

    Rectangle {
        id: sheet
        anchors.fill: parent
        anchors.margins: 10
        radius: Theme.radiusSmall
        border.width: Theme.stroke
        border.color: Theme.woodLight
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.paperLight }
            GradientStop { position: 1; color: Theme.paper }
        }

        // The fret in each corner, clockwise from the top left.
        Repeater {
            model: 4

            Picture {
                required property int index

                x: index === 1 || index === 2 ? sheet.width - width - 6 : 6
                y: index >= 2 ? sheet.height - height - 6 : 6
                width: 40
                height: 40
                rotation: 90 * index
                source: "Common/corner"
                tint: Theme.rule
            }
        }
    }
}
