import QtQuick
import QtQuick.Layouts
import Xiangqi

// The gift due next: midday's or the evening's, its hours and its coins.
GiftDialog {
    id: screen

    coinLabel: coins
    getLabel: takeButton.label
    timeLabel: hours
    lunchObj: lunch
    dinnerObj: dinner

    Dialog {
        titleKey: "GIFT_DIALOG_TITLE"
        width: Theme.landscape ? 720 : 600
        spacing: Theme.gap

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 320
            implicitHeight: 220

            Rectangle {
                anchors.centerIn: parent
                width: 210
                height: 210
                radius: width / 2
                color: Qt.alpha(Theme.gold, 0.3)
            }
            Picture {
                anchors.centerIn: parent
                width: 180
                height: 180
                source: "Rewards/box_closed"
            }
            RowLayout {
                id: lunch
                anchors.top: parent.top
                anchors.left: parent.left
                spacing: Theme.gapSmall

                Picture { source: "Rewards/sun"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
                Label { key: "TIME_GIFT_MIDDAY"; title: true; color: Theme.woodDark }
            }
            RowLayout {
                id: dinner
                anchors.top: parent.top
                anchors.left: parent.left
                spacing: Theme.gapSmall

                Picture { source: "Rewards/moon"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
                Label { key: "TIME_GIFT_EVENING"; title: true; color: Theme.woodDark }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Picture { source: "ItemIcon/coin"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
            Label { id: coins; objectName: "giftCoins"; title: true; size: Theme.textTitle; color: Theme.cinnabar }
        }
        Label {
            id: hours
            objectName: "giftHours"
            Layout.alignment: Qt.AlignHCenter
            color: Theme.inkSoft
        }
        PrimaryButton {
            id: takeButton
            objectName: "takeGift"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 360
            handler: "OnGetClick"
            focusItem.firstFocus: true
        }
    }
}
