import QtQuick
import QtQuick.Layouts
import Xiangqi

// The activities: a button for each page along the top, the page beneath, arrows to step through them.
ActivityBoard {
    id: board

    buttonItems: [signButton, vipButton, giftButton, wheelButton]
    pages: [signPage, vipPage, giftPage, wheelPage]
    goBorder: border

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge }
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                key: "MAIN_BOARD_ACTIVITY"
                title: true
                size: Theme.textTitle
                color: Theme.woodDark
            }
            CloseButton { objectName: "close" }
        }
        TabRow {
            Layout.fillWidth: true
            implicitHeight: Theme.touch + 24

            ToggleGroup { id: tabs }

            ActivityButton {
                id: signButton
                objectName: "activitySignTab"
                group: tabs
                key: "MAIN_BOARD_SIGN"
                icon: "check"
                type: 2
                dialogName: "DailySignDialog"
                activityPage: signPage
                focusItem.firstFocus: true
            }
            ActivityButton {
                id: vipButton
                objectName: "activityVipTab"
                group: tabs
                key: "ACTIVITY_VIP_TAB"
                icon: "crown"
                type: 1
                activityPage: vipPage
            }
            ActivityButton {
                id: giftButton
                objectName: "activityGiftTab"
                group: tabs
                key: "MAIN_BOARD_GIFT"
                icon: "gift"
                type: 1
                activityPage: giftPage
            }
            ActivityButton {
                id: wheelButton
                objectName: "activityWheelTab"
                group: tabs
                key: "ACTIVITY_WHEEL_TAB"
                icon: "star"
                type: 2
                dialogName: "LuckyTurnNoticeDialog"
                activityPage: wheelPage
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapSmall

            IconButton {
                objectName: "activityFront"
                icon: "back"
                key: "ACTIVITY_FRONT"
                handler: "OnFrontClick"
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                // The remote's frame around the pages.
                Rectangle {
                    id: border
                    anchors.fill: parent
                    anchors.margins: -Theme.gapSmall
                    radius: Theme.radius
                    color: "transparent"
                    border.width: Theme.stroke
                    border.color: Theme.gold
                    visible: false
                }
                SignPage {
                    id: signPage
                    objectName: "signPage"
                    anchors.fill: parent
                    visible: false
                }
                VipPage {
                    id: vipPage
                    objectName: "vipPage"
                    anchors.fill: parent
                    visible: false
                }
                GiftPage {
                    id: giftPage
                    objectName: "giftPage"
                    anchors.fill: parent
                    visible: false
                }
                LuckTurnPage {
                    id: wheelPage
                    objectName: "wheelPage"
                    anchors.fill: parent
                    visible: false
                }
            }
            IconButton {
                objectName: "activityNext"
                icon: "next"
                key: "ACTIVITY_NEXT"
                handler: "OnNextClick"
            }
        }
    }
}
