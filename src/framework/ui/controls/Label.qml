import QtQuick
import Xiangqi

// Text. It is plain, so that a player's name can never be read as markup.
LabelBase {
    id: label

    // A key of the text tables, for a text that never changes.
    property alias key: helper.key
    property int size: Theme.textBody
    property alias color: letters.color
    // What a layout measures other texts by.
    readonly property alias font: letters.font
    property bool bold
    // In the brush face of titles.
    property bool title
    property int align: Text.AlignLeft
    // One line that ends in an ellipsis rather than wrap: for names and other text of any length.
    property bool mayElide
    // One line whose letters shrink to fit, down to the smallest size of the theme.
    property bool mayShrink
    // Only for markup of our own in which every value is escaped.
    property bool markup

    implicitWidth: Math.ceil(letters.implicitWidth)
    implicitHeight: Math.ceil(letters.implicitHeight)

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TextHelper { id: helper }

    Text {
        id: letters
        anchors.fill: parent
        // A text that wraps keeps its last two words together, so that no word is left alone on the last
        // line; but not two long ones, which would have to be broken between letters in a narrow place.
        text: label.mayElide || label.mayShrink || label.markup ? label.text
                                                                : label.text.replace(/ (\S{1,9}) (\S{1,9})$/, " $1\u00a0$2")
        textFormat: label.markup ? Text.StyledText : Text.PlainText
        color: Theme.ink
        font.family: Assets.font(label.title ? Theme.titleFont : Theme.bodyFont)
        font.pixelSize: label.size
        font.bold: label.bold || label.title
        font.hintingPreference: Font.PreferNoHinting
        fontSizeMode: label.mayShrink ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Theme.textSmall
        horizontalAlignment: label.align
        verticalAlignment: Text.AlignVCenter
        wrapMode: label.mayElide || label.mayShrink ? Text.NoWrap : Text.Wrap
        elide: label.mayElide ? Text.ElideRight : Text.ElideNone
    }
}
