import QtQuick
import Xiangqi

// The sample for an advert that a screen has left room for.
Rectangle {
    radius: Theme.radiusSmall
    color: Theme.paperDeep
    border.width: Theme.stroke
    border.color: Theme.rule

    Label {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        key: "SAMPLE_AD"
        size: Theme.textSmall
        color: Theme.inkSoft
        align: Text.AlignHCenter
    }
}
