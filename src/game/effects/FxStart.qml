import QtQuick
import Xiangqi

// A scroll that unrolls across the board with the word for the start of a game.
SpawnedFx {
    id: fx

    width: 640
    height: 240
    animation: motion

    Picture {
        id: scroll
        anchors.fill: parent
        source: "GameFx/banner"
        opacity: 0
        transform: Scale { id: unroll; origin.x: scroll.width / 2; xScale: 0.15 }

        Label {
            id: word
            anchors.centerIn: parent
            width: 460
            height: 130
            key: "FX_START"
            title: true
            size: 88
            color: Theme.ink
            align: Text.AlignHCenter
            mayShrink: true
            opacity: 0
        }
    }

    SequentialAnimation {
        id: motion
        ParallelAnimation {
            NumberAnimation { target: scroll; property: "opacity"; to: 1; duration: 120 }
            NumberAnimation { target: unroll; property: "xScale"; to: 1; duration: 320; easing.type: Easing.OutCubic }
        }
        NumberAnimation { target: word; property: "opacity"; to: 1; duration: 150 }
        NumberAnimation { target: scroll; property: "scale"; to: 1.02; duration: 550 }
        NumberAnimation { target: scroll; property: "opacity"; to: 0; duration: 300 }
    }
}
