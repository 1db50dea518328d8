import QtQuick
import QtQuick.Layouts
import Xiangqi

// The wheel's rules.
LuckyTurnNoticeDialog {
    id: screen

    Dialog {
        titleKey: "LUCKY_TURN_NOTICE_TITLE"
        width: Theme.landscape ? 860 : 620
        closeHandler: "Exit"
        spacing: Theme.gapLarge

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Picture {
                Layout.preferredWidth: 150
                Layout.preferredHeight: 150
                Layout.alignment: Qt.AlignTop
                source: "Rewards/wheel"
            }
            Label {
                Layout.fillWidth: true
                key: "LUCKY_TURN_NOTICE_TEXT"
            }
        }
        PrimaryButton {
            objectName: "noticeOk"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            key: "LUCKY_TURN_NOTICE_OK"
            handler: "Exit"
            focusItem.firstFocus: true
        }
    }
}
