import QtQuick
import QtQuick.Layouts
import Xiangqi

// A private conversation on the television: the messages in a wide column in the middle, read from
// the sofa, with the field and a large send button under them for the remote.
FriendChatBoard {
    id: board

    input: field
    chatItemParent: lines
    nickname: name

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: 128 }
        width: Math.min(parent.width - 2 * Theme.gapLarge, 1000)
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            IconButton {
                key: "GAME_BOARD_BACK"
                icon: "back"

                MenuBackBtn {}
            }
            Label {
                id: name
                objectName: "chatWith"
                Layout.fillWidth: true
                size: Theme.textTitle
                title: true
                mayElide: true
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Slip { anchors.fill: parent }
            SimpleScroller {
                id: lines
                objectName: "chatLines"
                fitRows: true
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gap

                ChatLine {}
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Input {
                id: field
                objectName: "chatInput"
                Layout.fillWidth: true
                hintKey: "WATCH_CHAT_PANEL_HINT"
                icon: "chat"
                focusItem.firstFocus: true
            }
            PrimaryButton {
                objectName: "send"
                Layout.preferredWidth: 240
                key: "WATCH_CHAT_PANEL_SEND"
                icon: "chat"
                handler: "OnSendClick"
            }
        }
    }
}
