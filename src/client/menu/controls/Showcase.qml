import QtQuick
import QtQuick.Layouts
import Xiangqi

// The game's title and its still life, as large as the room allows: side by side in a wide one.
// What is written inside goes beneath the title.
Item {
    id: showcase

    default property alias content: extras.data
    readonly property Picture logo: logoPicture
    readonly property Picture stillLife: heroPicture
    // A feature's panel, such as the events' carousel, takes the still life's place while its `showsNothing`
    // is not true.
    readonly property Item panel: panelHolder

    readonly property bool wide: width > 1.5 * height
    readonly property real captionHeight: extras.implicitHeight
    // The pictures' size, as a part of their own.
    readonly property real zoom: Math.max(0, wide ? Math.min(1.1, width / 1420, height / 440, (height - captionHeight) / 300)
                                                  : Math.min(1.1, width / 640, (height - captionHeight) / 760))
    readonly property real slack: Math.min(Theme.touch, (height - captionHeight - 740 * zoom) / 3)

    Column {
        id: heading
        x: 0
        y: (showcase.height - height - (showcase.wide ? 0 : showcase.slack + heroPicture.height)) / 2
        width: showcase.wide ? showcase.width * 0.55 : showcase.width

        Picture {
            id: logoPicture
            width: parent.width
            height: 300 * showcase.zoom
            source: "Common/logo"
        }
        ColumnLayout {
            id: extras
            width: parent.width
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                visible: showcase.height > 300
                key: "GAME_MOTTO"
                size: showcase.zoom > 0.7 ? Theme.textButton : Theme.textNote
                title: true
                align: Text.AlignHCenter
                // Two lines on a narrow scroll.
                Layout.minimumHeight: Theme.icon
            }
        }
    }

    Picture {
        id: heroPicture
        x: (showcase.wide ? 0.775 : 0.5) * showcase.width - width / 2
        y: showcase.wide ? (showcase.height - height) / 2 : heading.y + heading.height + showcase.slack
        width: 640 * showcase.zoom
        height: 440 * showcase.zoom
        source: "Common/hero"
        // Also when the panel says that it has nothing to show.
        visible: panelHolder.children.length === 0 || panelHolder.children[0].showsNothing === true
    }
    Item {
        id: panelHolder
        x: heroPicture.x
        y: heroPicture.y
        width: heroPicture.width
        height: heroPicture.height
    }
}
