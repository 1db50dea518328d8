import QtQuick
import Xiangqi

BatteryIconBase {
    id: battery

    property alias tint: shell.tint

    slider: charge
    implicitWidth: 48
    implicitHeight: 48

    Icon {
        id: shell
        anchors.fill: parent
        name: "battery"
    }
    Picture {
        id: charge

        readonly property real unit: battery.width / 48

        x: 7 * unit
        y: 17 * unit
        width: 29 * unit
        height: 14 * unit
        source: "Icons/charge"
        tint: battery.tint
    }
}
