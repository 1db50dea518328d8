import QtQuick
import Xiangqi

// A seal stamped beside the board, by the tray of the side in check and in its colour, which then lifts away.
SpawnedFx {
    id: fx

    width: 240
    height: 240
    animation: motion

    Item {
        id: seal
        anchors.fill: parent
        rotation: -6
        opacity: 0
        scale: 2.4

        Picture { anchors.fill: parent; source: "GameFx/seal"; visible: fx.side !== 1 }
        Picture { anchors.fill: parent; source: "GameFx/seal"; visible: fx.side === 1; tint: Theme.ink }

        // Whose general it is, above the word; drawn large enough to read at the size the seal is shown.
        Column {
            anchors.centerIn: parent
            width: 200
            spacing: -8

            Label {
                objectName: "checkedSide"
                width: parent.width
                text: fx.caption
                visible: text !== ""
                size: Math.min(72, Math.ceil(Theme.textNote / fx.shownScale))
                bold: true
                color: Theme.paper
                align: Text.AlignHCenter
                mayShrink: true
            }
            Label {
                width: parent.width
                key: "FX_CHECK"
                title: true
                size: fx.caption === "" ? 120 : 96
                color: Theme.paper
                align: Text.AlignHCenter
                mayShrink: true
            }
        }
    }

    SequentialAnimation {
        id: motion
        ParallelAnimation {
            NumberAnimation { target: seal; property: "scale"; to: 0.94; duration: 180; easing.type: Easing.InQuad }
            NumberAnimation { target: seal; property: "opacity"; to: 1; duration: 120 }
        }
        NumberAnimation { target: seal; property: "scale"; to: 1; duration: 120; easing.type: Easing.OutBack }
        NumberAnimation { target: seal; property: "scale"; to: 1.03; duration: 650 }
        ParallelAnimation {
            NumberAnimation { target: seal; property: "opacity"; to: 0; duration: 300 }
            NumberAnimation { target: seal; property: "scale"; to: 1.15; duration: 300 }
        }
    }
}
