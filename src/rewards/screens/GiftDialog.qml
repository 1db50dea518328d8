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
        spacing: Theme.landscape ? Theme.gapSmall : Theme.gap

        RowLayout {
            id: lunch
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Picture { source: "Rewards/sun"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
            Label { key: "TIME_GIFT_MIDDAY"; title: true; color: Theme.woodDark }
        }
        RowLayout {
            id: dinner
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Picture { source: "Rewards/moon"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
            Label { key: "TIME_GIFT_EVENING"; title: true; color: Theme.woodDark }
        }
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 200
            implicitHeight: Theme.landscape ? 150 : 200

            Rectangle {
                anchors.centerIn: parent
                width: parent.height
                height: parent.height
                radius: width / 2
                color: Qt.alpha(Theme.gold, 0.3)
            }
            Picture {
                anchors.centerIn: parent
                width: parent.height - 30
                height: parent.height - 30
                source: "Rewards/box_closed"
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
