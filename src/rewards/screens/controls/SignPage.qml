import QtQuick
import QtQuick.Layouts
import Xiangqi

// What the seven days give, with a light that runs over the banner whenever the page comes up.
SignPageBase {
    id: page

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.paperLight
        border.width: Theme.stroke
        border.color: Theme.rule

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gapLarge }
            spacing: Theme.gapLarge

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                Picture {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height * 1.45)
                    height: width / 1.45
                    source: "Common/hero"
                }
                Rectangle {
                    id: light
                    width: parent.width * 0.25
                    height: parent.height * 2
                    y: -parent.height / 2
                    rotation: 20
                    opacity: 0.35
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 0.5; color: Theme.paperLight }
                        GradientStop { position: 1; color: "transparent" }
                    }
                    NumberAnimation on x {
                        running: page.visible
                        from: -light.width * 2
                        to: light.parent.width + light.width
                        duration: 1600
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                key: "ACTIVITY_SIGN_TEXT"
                align: Text.AlignHCenter
            }
            PrimaryButton {
                objectName: "signPageButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 420
                key: "SIGN_DIALOG_SIGN"
                handler: "OnSignClick"
            }
        }
    }
}
