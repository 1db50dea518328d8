import QtQuick
import Xiangqi

SampleFullScreen {
    anchors.fill: parent
    z: 1

    SampleAdCard {
        titleKey: "SAMPLE_AD"
        buttonKey: "UI_CLOSE"
    }
}
