import QtQuick
import QtQuick.Layouts
import Xiangqi

// The built-in avatars in a grid; the chosen one carries a tick.
ChangeAvatarDialog {
    content: grid
    avatarTemplate: cell

    Component {
        id: cell

        Avatar {
            id: choice

            image: ring.picture
            iCheck: tick
            implicitWidth: 104
            implicitHeight: 104

            AvatarRing {
                id: ring
                anchors.centerIn: parent
                size: 96
                gold: tick.visible
            }
            Rectangle {
                id: tick
                x: parent.width - width
                y: parent.height - height
                width: 40
                height: 40
                radius: 20
                color: Theme.cinnabar
                border.width: 3
                border.color: Theme.paperLight

                Icon { anchors.centerIn: parent; width: 26; name: "check"; tint: Theme.paperLight }
            }
            BaseButton {
                objectName: "avatar" + choice.avatarId
                anchors.fill: parent
                caption: String(choice.avatarId)
                handler: "OnAvatarClick"
                argument: String(choice.avatarId)
                focusItem.round: true
            }
        }
    }

    Dialog {
        titleKey: "CHANGE_AVATAR_DIALOG_TITLE"
        width: Theme.landscape ? 760 : 640

        Grid {
            id: grid
            Layout.alignment: Qt.AlignHCenter
            columns: 5
            spacing: Theme.gapSmall
        }
        PrimaryButton {
            objectName: "confirm"
            Layout.alignment: Qt.AlignHCenter
            key: "COMMON_DIALOG"
            handler: "OnConfirmClick"
            focusItem.firstFocus: true
        }
    }
}
