import QtQuick
import Xiangqi

// A glyph of the atlas "Icons", in one colour.
Picture {
    property string name

    source: name ? "Icons/" + name : ""
    width: Theme.icon
    height: width
    tint: Theme.woodDark
}
