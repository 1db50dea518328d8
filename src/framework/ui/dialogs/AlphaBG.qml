import QtQuick
import Xiangqi

// Behind a dialog that a click beside it closes.
UIBehaviour {
    Shade {
        MenuBackBtn { dontRespondToEscapeKey: true }
        // A remote cannot click beside the dialog; its back key does, if the dialog has no close button.
        FocusCancelItem {}
    }
}
