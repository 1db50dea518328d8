import QtQuick
import Xiangqi

// Darkens all that lies behind it, to the window's very edges, and keeps clicks and keys from it.
Clickable {
    property alias color: film.color

    anchors.fill: parent
    anchors.margins: -4000

    FocusShieldCancelItem {}

    Rectangle {
        id: film
        anchors.fill: parent
        color: Theme.shade
    }
}
