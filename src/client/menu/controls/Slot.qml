import QtQuick
import Xiangqi

// A place for `part` in one of several layouts, of which one is shown at a time. The slot that is shown
// takes the part, so a screen has each part once however many layouts it has.
// Arrange slots with anchors: the nested Layouts of Qt 6.4 miss changes in the size of a part.
Item {
    id: slot

    required property Item part

    function take() {
        if (visible && part) {
            part.parent = slot
            part.anchors.fill = slot
        }
    }

    implicitWidth: part?.implicitWidth ?? 0
    implicitHeight: part?.implicitHeight ?? 0
    onVisibleChanged: take()
    Component.onCompleted: take()
}
