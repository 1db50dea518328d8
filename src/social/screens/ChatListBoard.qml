import QtQuick
import QtQuick.Layouts
import Xiangqi

// The private conversations below the top bar: one row each, the latest first, with the edit button
// that shows the rows' close buttons.
ChatListBoard {
    id: board

    loading: status
    editBtn: edit
    editLabel: edit.label
    msgScroll: list

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: 128 }
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                key: "FRIEND_BOARD_MESSAGES"
                size: Theme.textTitle
                title: true
            }
            SecondaryButton {
                id: edit
                objectName: "edit"
                implicitWidth: 160
                size: Theme.textNote
                handler: "OnEditClick"
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.bottomMargin: Theme.touch + Theme.gap

            SimpleScroller {
                id: list
                objectName: "conversations"
                anchors.fill: parent
                spacing: Theme.gapSmall
                lanes: Theme.landscape ? 2 : 1

                ChatListItemBase {
                    id: row

                    player: who
                    timeLabel: when
                    msgLabel: last
                    removeBtn: remove
                    redPoint: unread
                    implicitWidth: 620
                    implicitHeight: 128

                    CardButton {
                        objectName: "conversation"
                        anchors.rightMargin: remove.visible ? remove.width + Theme.gapSmall : 0
                        caption: who.name + " " + last.text
                        handler: "OnClick"
                        target: row

                        PlayerIconItem {
                            id: who
                            Layout.preferredWidth: 260
                            avatarSize: 80
                            rankName: null
                            canClick: false
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Label {
                                id: when
                                Layout.fillWidth: true
                                size: Theme.textSmall
                                color: Theme.inkSoft
                                align: Text.AlignRight
                                mayShrink: true
                            }
                            Label {
                                id: last
                                Layout.fillWidth: true
                                size: Theme.textNote
                                mayElide: true
                            }
                        }
                        RedPoint { id: unread; objectName: "unread"; Layout.alignment: Qt.AlignVCenter }
                    }
                    IconButton {
                        id: remove
                        objectName: "closeChat"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        visible: false
                        key: "UI_CLOSE"
                        icon: "close"
                        color: Theme.cinnabar
                        handler: "OnRemoveClick"
                        target: row
                    }
                }
            }
            LoadingItem {
                id: status
                anchors.centerIn: parent
                width: Math.min(parent.width, 560)
            }
        }
    }

    IconButton {
        x: Theme.gapLarge
        y: parent.height - height - Theme.gapLarge
        key: "GAME_BOARD_BACK"
        icon: "back"

        MenuBackBtn {}
    }
}
