import QtQuick
import QtQuick.Layouts
import Xiangqi

// Lay it over a list: `anchors.fill: list`. It is hidden until it has a text.
LoadingItemBase {
    id: status

    label: message
    implicitWidth: 400
    implicitHeight: column.implicitHeight
    visible: false

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gap

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 128
            implicitHeight: 128
            radius: width / 2
            color: Theme.paperDeep
            visible: status.look !== LoadingItemBase.Plain

            Spinner {
                anchors.centerIn: parent
                visible: status.look === LoadingItemBase.Loading
            }
            Icon {
                readonly property bool failed: status.look === LoadingItemBase.Failed

                anchors.centerIn: parent
                width: 72
                name: failed ? "warning" : "empty"
                tint: failed ? Theme.cinnabar : Theme.wood
                visible: status.look !== LoadingItemBase.Loading
            }
        }
        Label {
            id: message
            Layout.fillWidth: true
            color: Theme.inkSoft
            align: Text.AlignHCenter
        }
    }
}
