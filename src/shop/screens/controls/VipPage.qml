import QtQuick
import QtQuick.Layouts
import Xiangqi

// The player's VIP, and the way to the VIP dialog; a veil slides off the crown when the page comes up.
VipPageBase {
    id: page

    labVip: status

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

                Icon {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height) * 0.6
                    name: "crown"
                    tint: Theme.gold
                }
                Rectangle {
                    id: veil
                    width: parent.width
                    height: parent.height
                    color: Theme.paper
                    NumberAnimation on y {
                        running: page.visible
                        from: 0
                        to: veil.parent.height
                        duration: 500
                        easing.type: Easing.InSine
                    }
                }
            }
            Label {
                id: status
                objectName: "vipStatus"
                Layout.fillWidth: true
                align: Text.AlignHCenter
            }
            PrimaryButton {
                objectName: "vipPageButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 420
                key: "ACTIVITY_VIP_BUTTON"
                handler: "OnVipClick"
            }
        }
    }
}
