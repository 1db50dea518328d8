import QtQuick
import Xiangqi

// Behind a dialog that must be answered.
UIBehaviour {
    Shade {}
}
