import QtQuick
import QtQuick.Layouts
import Xiangqi

RowLayout {
    anchors.centerIn: parent
    spacing: Theme.gap

    component Rule: Rectangle {
        implicitWidth: Theme.touch
        implicitHeight: 1
        color: Theme.woodLight
        opacity: 0.5
    }

    Rule {}
    Label {
        key: "SAMPLE_AD"
        size: Theme.textSmall
        color: Theme.woodLight
    }
    Rule {}
}
