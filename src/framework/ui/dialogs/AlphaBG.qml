import QtQuick
import Xiangqi

// Behind a dialog that a click beside it closes.
UIBehaviour {
    Shade {
        MenuBackBtn { dontRespondToEscapeKey: true }
    }
}
