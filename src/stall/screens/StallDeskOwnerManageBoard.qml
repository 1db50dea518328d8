import QtQuick
import QtQuick.Layouts
import Xiangqi

// The owner's desks with their passwords and descriptions.
StallDeskOwnerManageBoard {
    deskNum: count
    deskItem: list

    Rectangle { anchors.fill: parent; color: Theme.paper }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge }
        anchors.bottomMargin: Theme.touch + 2 * Theme.gapLarge
        spacing: Theme.gap

        Label { id: count; objectName: "deskCount"; Layout.fillWidth: true; size: Theme.textTitle; title: true }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SimpleScroller {
                id: list
                objectName: "ownerDesks"
                anchors.fill: parent
                spacing: Theme.gapSmall
                lanes: Theme.landscape ? 2 : 1

                StallDeskOwnerItemBase {
                    id: row

                    deskNum: number
                    password: lock
                    desc: description
                    implicitWidth: 620
                    implicitHeight: 128

                    Card {
                        Label { id: number; bold: true; color: Theme.cinnabar }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Label { id: description; Layout.fillWidth: true; mayElide: true }
                            Label { id: lock; objectName: "deskPassword"; Layout.fillWidth: true; size: Theme.textNote; color: Theme.inkSoft; mayElide: true }
                        }
                        IconButton { objectName: "changePassword"; key: "STALL_CHANGE_PASSWORD"; icon: "lock"; handler: "OnChangePasswdClick"; target: row }
                        IconButton { objectName: "changeDescription"; key: "STALL_CHANGE_DESC"; icon: "pen"; handler: "OnChangeDescClick"; target: row }
                    }
                }
            }
        }
    }
    RowLayout {
        x: Theme.gapLarge
        y: parent.height - height - Theme.gapLarge
        width: parent.width - 2 * Theme.gapLarge

        IconButton {
            objectName: "back"
            key: "GAME_BOARD_BACK"
            icon: "back"

            MenuBackBtn {}
        }
        Item { Layout.fillWidth: true }
        SecondaryButton { objectName: "clearDescriptions"; key: "STALL_CLEAR_DESC"; handler: "OnDesDescClick" }
    }
}
