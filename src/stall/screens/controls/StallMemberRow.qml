import QtQuick
import QtQuick.Layouts
import Xiangqi

// A member: the player, the duty's badge, where he is, and the setup panel of the owner and managers.
StallMemberItemBase {
    id: row

    playerIcon: who
    stateText: where
    stateBtnText: join.label
    managerText: managerButton.label
    noSpeakText: muteButton.label
    blacklistText: blackButton.label
    ownerBadge: owner
    managerBadge: manager
    setUpBtn: setup
    joinBtn: join
    managerBtn: managerButton
    noSpeak: muted
    speak: speaking
    setupObj: panel
    implicitWidth: 620
    implicitHeight: 196

    Card {
        visible: !panel.visible

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                PlayerIconItem { id: who; Layout.fillWidth: true; avatarSize: 72; rankName: null }
                Badge { id: owner; key: "STALL_OWNER_BADGE"; tone: Theme.cinnabar }
                Badge { id: manager; key: "STALL_MANAGER_BADGE"; tone: Theme.wood }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Label { id: where; objectName: "memberState"; Layout.fillWidth: true; size: Theme.textNote; color: Theme.inkSoft; mayElide: true }
                SecondaryButton {
                    id: join
                    objectName: "memberDesk"
                    implicitWidth: 160
                    size: Theme.textNote
                    key: "STALL_SIT"
                    handler: "OnJoinClick"
                    target: row
                }
                IconButton {
                    id: setup
                    objectName: "memberSetup"
                    key: "STALL_SETUP"
                    icon: "settings"
                    handler: "OnSetupClick"
                    target: row
                }
            }
        }
    }
    // The setup panel lies over the row while it is open; its last button closes it.
    Rectangle {
        id: panel
        objectName: "memberPanel"
        anchors.fill: parent
        visible: false
        radius: Theme.radiusSmall
        color: Theme.paperDeep
        border.width: Theme.stroke
        border.color: Theme.rule

        GridLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            columns: 2
            rowSpacing: Theme.gapSmall
            columnSpacing: Theme.gapSmall

            SecondaryButton { id: managerButton; objectName: "memberManager"; Layout.fillWidth: true; size: Theme.textNote; handler: "OnManagerClick"; target: row }
            SecondaryButton {
                id: muteButton
                objectName: "memberMute"
                Layout.fillWidth: true
                size: Theme.textNote
                handler: "OnNoSpeakClick"
                target: row

                Item { id: muted; visible: false }
                Item { id: speaking }
            }
            SecondaryButton { id: blackButton; objectName: "memberBlacklist"; Layout.fillWidth: true; size: Theme.textNote; handler: "OnBlacklistClick"; target: row }
            IconButton { objectName: "memberSetupClose"; Layout.alignment: Qt.AlignRight; key: "UI_CLOSE"; icon: "close"; handler: "OnSetupClick"; target: row }
        }
    }

    component Badge: Rectangle {
        property alias key: caption.key
        property color tone
        implicitWidth: caption.implicitWidth + 2 * Theme.gapSmall
        implicitHeight: caption.implicitHeight + 8
        radius: height / 2
        color: tone

        Label { id: caption; anchors.centerIn: parent; size: Theme.textSmall; color: Theme.paperLight; bold: true }
    }
}
