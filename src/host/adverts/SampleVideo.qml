import QtQuick
import QtQuick.Layouts
import Xiangqi

SampleFullScreen {
    id: video

    readonly property int length: 5

    anchors.fill: parent
    z: 1
    seconds: length
    countdown: timeLeft

    SampleAdCard {
        titleKey: "SAMPLE_AD_VIDEO"
        buttonKey: "SAMPLE_AD_SKIP"

        Label {
            id: timeLeft
            Layout.fillWidth: true
            color: Theme.cinnabar
            bold: true
            align: Text.AlignHCenter
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Theme.gap
            radius: height / 2
            color: Theme.paperDeep
            border.color: Theme.rule

            Rectangle {
                property real played

                width: height + played * (parent.width - height)
                height: parent.height
                radius: parent.radius
                color: Theme.cinnabar

                NumberAnimation on played {
                    from: 0
                    to: 1
                    duration: 1000 * video.length
                }
            }
        }
    }
}
