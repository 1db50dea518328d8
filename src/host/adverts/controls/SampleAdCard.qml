import QtQuick
import QtQuick.Layouts
import Xiangqi

// What the full-screen sample adverts share. What is written inside goes under the picture.
Item {
    default property alias content: rest.data
    property alias titleKey: dialog.titleKey
    property alias buttonKey: leave.key

    anchors.fill: parent

    // Above every screen of the game, even one that opens later.
    FocusRoot { priorityLevel: 1000 }
    Shade {}

    Dialog {
        id: dialog
        closable: false

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
            implicitHeight: Theme.landscape ? 220 : 320
            radius: Theme.radiusSmall
            color: Theme.paperDeep
            border.width: Theme.stroke
            border.color: Theme.rule

            Picture {
                anchors.fill: parent
                anchors.margins: Theme.gap
                source: "Common/hero"
                fillMode: Picture.Fit
            }
        }
        Label {
            Layout.fillWidth: true
            key: "SAMPLE_AD_NOTE"
            size: Theme.textNote
            color: Theme.inkSoft
            align: Text.AlignHCenter
        }
        ColumnLayout {
            id: rest
            visible: children.length > 0
            spacing: Theme.gapSmall
        }
        SecondaryButton {
            id: leave
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapSmall
            handler: "Close"

            FocusCancelItem {}
        }
    }
}
