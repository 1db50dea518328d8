import QtQuick
import QtQuick.Layouts
import Xiangqi

// The button for what the player most likely wants.
BaseButton {
    id: button

    property alias key: captionLabel.key
    property alias text: captionLabel.text
    property alias icon: glyph.name
    readonly property Label label: captionLabel
    property alias size: captionLabel.size
    property alias color: plate.color
    property alias edge: plate.edge
    property alias greyColor: plate.greyColor
    property color textColor: Theme.paperLight

    caption: text
    implicitWidth: Math.max(220, row.implicitWidth + 2 * Theme.gapLarge)

    Plate {
        id: plate
        button: button

        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * Theme.gap)
            spacing: Theme.gapSmall + 4

            Icon {
                id: glyph
                visible: name !== ""
                tint: button.textColor
                Layout.preferredWidth: 38
                Layout.preferredHeight: 38
            }
            Label {
                id: captionLabel
                Layout.fillWidth: true
                size: Theme.textButton
                color: button.textColor
                title: true
                mayShrink: true
                align: Text.AlignHCenter
                Accessible.ignored: true
            }
        }
    }
}
