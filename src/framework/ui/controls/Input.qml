import QtQuick
import Xiangqi

// A field to type in.
InputBase {
    id: field

    // The text that shows while it is empty.
    property alias hintKey: hint.key
    property alias icon: glyph.name
    property bool secret
    // Several lines, starting at the top.
    property bool paragraph
    property alias maximumLength: input.maximumLength
    readonly property alias focusItem: remote

    editor: input
    implicitWidth: 400
    implicitHeight: Theme.touch

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: field.enabled ? Theme.paperLight : Theme.greyLight
        border.width: input.activeFocus ? 3 : Theme.stroke
        border.color: input.activeFocus ? Theme.cinnabar : Theme.rule
    }

    Icon {
        id: glyph
        x: Theme.gap + 4
        y: (Theme.touch - height) / 2
        width: 36
        tint: Theme.wood
    }

    TextInput {
        id: input
        anchors.fill: parent
        leftPadding: glyph.name ? 72 : Theme.gap + 4
        rightPadding: Theme.gap + 4
        topPadding: field.paragraph ? Theme.gap : 0
        bottomPadding: topPadding
        clip: true
        text: field.text
        color: field.enabled ? Theme.ink : Theme.inkSoft
        selectionColor: Theme.gold
        selectedTextColor: Theme.ink
        font.family: Assets.font(Theme.bodyFont)
        font.pixelSize: Theme.textBody
        verticalAlignment: field.paragraph ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: field.paragraph ? TextInput.Wrap : TextInput.NoWrap
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        selectByMouse: true
        activeFocusOnTab: true
        onTextChanged: field.text = text

        Accessible.role: Accessible.EditableText
        Accessible.name: hint.text
        Accessible.passwordEdit: field.secret
    }

    Label {
        id: hint
        x: input.leftPadding
        y: field.paragraph ? input.topPadding : (parent.height - height) / 2
        width: parent.width - x - input.rightPadding
        visible: field.text === "" && input.preeditText === ""
        color: Theme.grey
        mayShrink: !field.paragraph
        Accessible.ignored: true
    }

    FocusInputItem { id: remote }
}
