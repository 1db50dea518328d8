import QtQuick
import QtQuick.Layouts
import Xiangqi

// A private conversation below the top bar: with whom, the messages, and the field to write in.
FriendChatBoard {
    id: board

    input: field
    chatItemParent: lines
    nickname: name

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: 128 }
        spacing: Theme.gap

        Label {
            id: name
            objectName: "chatWith"
            Layout.fillWidth: true
            size: Theme.textTitle
            title: true
            mayElide: true
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Slip { anchors.fill: parent }
            SimpleScroller {
                id: lines
                objectName: "chatLines"
                fitRows: true
                anchors { fill: parent; margins: Theme.gapSmall }
                spacing: Theme.gapSmall

                ChatLine {}
            }
        }
        RowLayout {
            Layout.fillWidth: true
            // Room for the back button at the left.
            Layout.leftMargin: Theme.touch + Theme.gap
            spacing: Theme.gapSmall

            Input {
                id: field
                objectName: "chatInput"
                Layout.fillWidth: true
                hintKey: "WATCH_CHAT_PANEL_HINT"
                focusItem.firstFocus: true
            }
            PrimaryButton {
                objectName: "send"
                Layout.preferredWidth: 180
                key: "WATCH_CHAT_PANEL_SEND"
                handler: "OnSendClick"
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
