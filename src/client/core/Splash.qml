import QtQuick
import Xiangqi

// It is made before the language is known, so it has no words of its own.
Item {
    readonly property Label failure: failureText

    anchors.fill: parent

    Picture {
        id: logo
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -parent.height / 6
        source: "Common/logo"
    }
    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: 2 * Theme.margin
        visible: !failureText.visible
    }
    Label {
        id: failureText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: Theme.margin
        width: 640
        align: Text.AlignHCenter
        visible: false
    }
}
