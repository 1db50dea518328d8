import QtQuick
import QtQuick.Layouts
import Xiangqi

// A panel in the middle of the screen: a title, a close button, and a column for what is written inside.
Panel {
    id: dialog

    property alias titleKey: title.key
    readonly property Label titleLabel: title
    readonly property CloseButton closeButton: close
    property alias closable: close.visible
    property alias closeHandler: close.handler
    property alias spacing: body.spacing
    default property alias content: body.data

    readonly property real headHeight: title.visible ? 116 : close.visible ? 64 : Theme.margin + 8

    anchors.centerIn: parent
    width: 640
    height: headHeight + body.implicitHeight + Theme.margin + 4

    NumberAnimation on scale {
        from: 0.92
        to: 1
        duration: Theme.smooth
        easing.type: Easing.OutBack
    }

    Label {
        id: title
        x: Theme.touch
        y: 22
        width: parent.width - 2 * x
        height: 56
        visible: text !== ""
        title: true
        size: Theme.textTitle
        color: Theme.woodDark
        align: Text.AlignHCenter
        mayShrink: true

        Picture {
            anchors.top: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 18
            source: "Common/divider"
            tint: Theme.cinnabar
        }
    }

    ColumnLayout {
        id: body
        x: Theme.margin + 4
        y: dialog.headHeight
        width: parent.width - 2 * x
        spacing: Theme.gap
    }

    CloseButton {
        id: close
        x: parent.width - width + 22
        y: -22
    }
}
