import QtQuick
import Xiangqi

// Signal bars that follow the ping of the game server.
NetworkStateIconBase {
    id: bars

    property color tint: Theme.woodDark

    width: Theme.icon
    height: width
    implicitWidth: Theme.icon
    implicitHeight: Theme.icon
    icons: [signal0, signal1, signal2, signal3]

    Icon { id: signal0; name: "signal0"; width: bars.width; tint: Theme.cinnabar }
    Icon { id: signal1; name: "signal1"; width: bars.width; tint: bars.tint }
    Icon { id: signal2; name: "signal2"; width: bars.width; tint: bars.tint }
    Icon { id: signal3; name: "signal3"; width: bars.width; tint: bars.tint }
}
