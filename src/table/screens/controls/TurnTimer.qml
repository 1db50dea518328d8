import QtQuick
import QtQuick.Shapes
import Xiangqi

// A ring that empties as the move's time runs out, and turns red near the end.
TurnTimerBase {
    id: timer

    property real size: 100
    property real thickness: 7

    width: size
    height: size
    visible: false

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: timer.red ? Theme.cinnabar : Theme.jade
            strokeWidth: timer.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: timer.size / 2
                centerY: timer.size / 2
                radiusX: (timer.size - timer.thickness) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * timer.fill
            }
        }
    }
}
