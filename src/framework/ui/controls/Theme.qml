pragma Singleton
import QtQuick

// Every colour, type size, gap and radius of the game. Lengths are units of a 720 x 1280 screen.
QtObject {
    // Whether the window is wider than it is high. The shell keeps it current.
    property bool landscape

    readonly property color paper: "#F6ECD6"
    readonly property color paperLight: "#FDF8EA"
    readonly property color paperDeep: "#EADBB8"
    readonly property color ink: "#2B2118"
    readonly property color inkSoft: "#5E4B38"
    readonly property color cinnabar: "#B23A26"
    readonly property color cinnabarDeep: "#862717"
    readonly property color wood: "#8A5A30"
    readonly property color woodDark: "#4A2E1A"
    readonly property color woodLight: "#D9AE6C"
    readonly property color gold: "#E3B453"
    readonly property color focus: "#FFC93C"
    readonly property color jade: "#2F6F5E"
    readonly property color grey: "#6E6961"
    readonly property color greyLight: "#D8D2C6"
    readonly property color rule: "#C9B187"
    readonly property color shadow: "#382B1808"
    readonly property color shade: "#A61C130B"
    readonly property color toast: "#EB2B2118"

    // Names in the language's Fonts.json.
    readonly property string titleFont: "Font/kai"
    readonly property string bodyFont: "Font/zhunYuan"

    readonly property int textSmall: 22
    readonly property int textNote: 25
    readonly property int textBody: 29
    readonly property int textButton: 32
    readonly property int textTitle: 40
    readonly property int textDisplay: 56

    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 28
    readonly property int margin: 40

    readonly property int radiusSmall: 12
    readonly property int radius: 20
    readonly property int stroke: 2
    readonly property int icon: 44
    // The least width and height of anything that can be touched.
    readonly property int touch: 88

    // A rotation too small to see. The software renderer draws an upright rounded rectangle in pieces, and
    // hairlines show between them when it is scaled; one that is turned it draws whole.
    readonly property real seamless: 0.001

    readonly property int quick: 90
    readonly property int smooth: 200
}
