import QtQuick
import QtQuick.Layouts
import Xiangqi

// An invitation to a battle: who sends it, and for a stranger's the choice to refuse strangers from now
// on. It has no close button: the player accepts or refuses.
BattleDialog {
    player: inviter
    strangerNode: strangerPart
    friendNode: friendPart
    strangerSetting: refuseStrangers

    Dialog {
        id: dialog
        titleKey: "BATTLE_DIALOG_TITLE"
        closable: false
        width: Theme.landscape ? 760 : 640
        spacing: Theme.gapLarge

        PlayerIconItem {
            id: inviter
            canClick: false
            objectName: "inviter"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            avatarSize: 120
            nameSize: Theme.textTitle
        }
        Label {
            id: friendPart
            Layout.fillWidth: true
            key: "BATTLE_DIALOG_FRIEND"
            align: Text.AlignHCenter
        }
        ColumnLayout {
            id: strangerPart
            Layout.fillWidth: true
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                key: "BATTLE_DIALOG_STRANGER"
                align: Text.AlignHCenter
            }
            CheckToggle {
                id: refuseStrangers
                objectName: "refuseStrangers"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: parent.width
                key: "BATTLE_DIALOG_REFUSE_STRANGERS"
                size: Theme.textNote
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            SecondaryButton {
                objectName: "refuse"
                Layout.fillWidth: true
                key: "BATTLE_DIALOG_REFUSE"
                handler: "OnRefuseClick"
            }
            PrimaryButton {
                objectName: "accept"
                Layout.fillWidth: true
                key: "BATTLE_DIALOG_ACCEPT"
                handler: "OnAcceptClick"
                focusItem.firstFocus: true
            }
        }
    }
}
