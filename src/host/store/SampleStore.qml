import QtQuick
import QtQuick.Layouts
import Xiangqi

// The desktop's sample store, in front of every screen.
SampleStore {
    anchors.fill: parent
    z: 1
    product: productName
    price: productPrice
    buttons: choices

    FocusRoot { priorityLevel: 1000 }
    Shade {}

    Dialog {
        titleKey: "HOST_SAMPLE_STORE"
        closable: false

        Label {
            id: productName
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
            size: Theme.textTitle
            align: Text.AlignHCenter
        }
        Label {
            id: productPrice
            Layout.fillWidth: true
            size: Theme.textTitle
            color: Theme.cinnabar
            align: Text.AlignHCenter
        }
        Label {
            Layout.fillWidth: true
            key: "HOST_SAMPLE_STORE_NOTE"
            size: Theme.textNote
            color: Theme.inkSoft
            align: Text.AlignHCenter
        }
        RowLayout {
            id: choices
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapSmall
            spacing: Theme.gap

            SecondaryButton {
                key: "HOST_SAMPLE_CANCEL"
                handler: "Close"

                FocusCancelItem {}
            }
            PrimaryButton {
                key: "HOST_SAMPLE_PAY"
                handler: "Pay"
            }
        }
    }
}
