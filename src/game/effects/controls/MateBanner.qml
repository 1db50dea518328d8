import QtQuick
import Xiangqi

// The scroll of checkmate: it drops onto the board, the word is brushed in cinnabar, the winner is
// named beneath, and it fades.
SpawnedFx {
    id: fx

    property alias winnerKey: winner.key
    property alias winnerColor: winner.color

    width: 640
    height: 240
    animation: motion

    Picture {
        id: scroll
        anchors.fill: parent
        source: "GameFx/banner"
        opacity: 0
        scale: 1.3

        Label {
            id: word
            x: 90
            y: 40
            width: 460
            height: 110
            key: "FX_MATE"
            title: true
            size: 76
            color: Theme.cinnabar
            align: Text.AlignHCenter
            mayShrink: true
            opacity: 0
            scale: 1.6
        }
        Label {
            id: winner
            x: 90
            y: 150
            width: 460
            height: 44
            title: true
            size: 30
            align: Text.AlignHCenter
            mayShrink: true
            opacity: 0
        }
    }

    SequentialAnimation {
        id: motion
        ParallelAnimation {
            NumberAnimation { target: scroll; property: "opacity"; to: 1; duration: 160 }
            NumberAnimation { target: scroll; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
        }
        ParallelAnimation {
            NumberAnimation { target: word; property: "opacity"; to: 1; duration: 140 }
            NumberAnimation { target: word; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutQuad }
            NumberAnimation { target: winner; property: "opacity"; to: 1; duration: 200 }
        }
        NumberAnimation { target: scroll; property: "scale"; to: 1.02; duration: 650 }
        NumberAnimation { target: scroll; property: "opacity"; to: 0; duration: 320 }
    }
}
