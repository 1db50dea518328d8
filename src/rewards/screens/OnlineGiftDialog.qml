import QtQuick
import QtQuick.Layouts
import Xiangqi

// The online-time boxes, and a bar that fills toward the next one.
OnlineGiftDialog {
    id: screen

    giftBoxes: [box1, box2, box3, box4]
    slider: fill
    labTime: counted

    Dialog {
        titleKey: "ONLINE_GIFT_TITLE"
        width: Theme.landscape ? 960 : 680
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            key: "ONLINE_GIFT_NOTE"
            size: Theme.textNote
            color: Theme.inkSoft
            align: Text.AlignHCenter
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            OnlineGiftCell { id: box1; objectName: "onlineBox1" }
            OnlineGiftCell { id: box2; objectName: "onlineBox2" }
            OnlineGiftCell { id: box3; objectName: "onlineBox3" }
            OnlineGiftCell { id: box4; objectName: "onlineBox4" }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 36
                radius: height / 2
                color: Theme.paperDeep
                border.width: Theme.stroke
                border.color: Theme.rule

                ImageBase {
                    id: fill
                    objectName: "onlineBar"
                    anchors.fill: parent
                    anchors.margins: 2
                    fillMode: ImageBase.Stretch
                    sprite: Assets.sprite("Rewards/bar")
                }
            }
            Label {
                id: counted
                objectName: "onlineTime"
                size: Theme.textNote
                bold: true
                color: Theme.woodDark
            }
        }
    }
}
