import QtQuick
import QtQuick.Layouts
import Xiangqi

// The seven days of the sign-in cycle, and the buttons that take today's reward.
DailySignDialog {
    id: screen

    signItems: [day1, day2, day3, day4, day5, day6, day7]
    doubleClick: doubleBox
    todaySignBtn: signButton
    doubleSignBtn: doubleButton
    goToday: signButton
    goDouble: doubleNode
    goDoubleEffect: glow

    Dialog {
        titleKey: "SIGN_DIALOG_TITLE"
        width: Theme.landscape ? 1180 : 660
        spacing: Theme.gapLarge

        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            columns: Theme.landscape ? 7 : 4
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            SignDayCell { id: day1; objectName: "day1" }
            SignDayCell { id: day2; objectName: "day2" }
            SignDayCell { id: day3; objectName: "day3" }
            SignDayCell { id: day4; objectName: "day4" }
            SignDayCell { id: day5; objectName: "day5" }
            SignDayCell { id: day6; objectName: "day6" }
            SignDayCell { id: day7; objectName: "day7" }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.touch

            PrimaryButton {
                id: signButton
                objectName: "signToday"
                anchors.centerIn: parent
                width: 420
                key: "SIGN_DIALOG_SIGN"
                handler: "OnSignClick"
                focusItem.firstFocus: true
            }
            // Where videos are offered: today's reward once more.
            Item {
                id: doubleBox
                anchors.fill: parent

                Item {
                    id: doubleNode
                    anchors.fill: parent

                    Rectangle {
                        id: glow
                        anchors.centerIn: parent
                        width: 440
                        height: Theme.touch + 16
                        radius: height / 2
                        color: Qt.alpha(Theme.gold, 0.45)

                        SequentialAnimation on opacity {
                            loops: Animation.Infinite
                            NumberAnimation { from: 0.3; to: 1; duration: 800 }
                            NumberAnimation { from: 1; to: 0.3; duration: 800 }
                        }
                    }
                    PrimaryButton {
                        id: doubleButton
                        objectName: "signDouble"
                        anchors.centerIn: parent
                        width: 420
                        key: "SIGN_DIALOG_DOUBLE"
                        icon: "play"
                        handler: "DoubleGetClick"
                    }
                }
            }
        }
    }
}
