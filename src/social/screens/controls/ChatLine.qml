import QtQuick
import QtQuick.Layouts
import Xiangqi

// A message of a private conversation, under its time when that is told: the writer's picture on his
// side, or a gift's mail across the middle with its claim button.
ChatLineBase {
    id: cell

    message: line
    timeLabel: stamp
    implicitWidth: 620
    implicitHeight: column.implicitHeight + Theme.gapSmall

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.gapSmall

        Label {
            id: stamp
            objectName: "timeRow"
            Layout.fillWidth: true
            size: Theme.textSmall
            color: Theme.inkSoft
            align: Text.AlignHCenter
        }
        WatchMsgItem {
            id: line

            msg: text
            avatar: face.picture
            count: coins
            getCoin: claim
            getCoinText: claim.label
            Layout.fillWidth: true
            implicitHeight: line.isNotify ? mail.implicitHeight : Math.max(face.height, bubble.implicitHeight)

            AvatarRing {
                id: face
                visible: !line.isNotify
                x: line.fromMe ? parent.width - width : 0
                size: 64
            }
            RoundedRect {
                id: bubble
                visible: !line.isNotify
                x: line.fromMe ? parent.width - face.width - Theme.gapSmall - width : face.width + Theme.gapSmall
                width: Math.min(text.implicitWidth + 2 * Theme.gap, parent.width - face.width - 2 * Theme.gapLarge)
                implicitHeight: text.implicitHeight + Theme.gap
                radius: Theme.radiusSmall
                color: line.fromMe ? Qt.tint(Theme.paperLight, Qt.alpha(Theme.jade, 0.22)) : Theme.paperLight
                borderWidth: Theme.stroke
                borderColor: Theme.rule

                Label {
                    id: text
                    objectName: "chatText"
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, bubble.parent.width - face.width - 2 * Theme.gapLarge - 2 * Theme.gap)
                    visible: !line.isNotify
                    size: Theme.textNote
                }
            }
            // A gift's mail: its coins, and the claim that only its addressee has.
            RoundedRect {
                id: mail
                visible: line.isNotify
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, mailRow.implicitWidth + 2 * Theme.gap)
                implicitHeight: mailRow.implicitHeight + Theme.gap
                radius: Theme.radiusSmall
                color: Qt.tint(Theme.paperLight, Qt.alpha(Theme.gold, 0.3))
                borderWidth: Theme.stroke
                borderColor: Theme.gold

                RowLayout {
                    id: mailRow
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Icon { name: "gift"; width: 48; tint: Theme.cinnabar }
                    Label {
                        id: coins
                        objectName: "giftCoins"
                        Layout.maximumWidth: cell.width - claim.width - 6 * Theme.gap - 48
                        size: Theme.textNote
                        color: Theme.cinnabar
                        bold: true
                        mayShrink: true
                    }
                    PrimaryButton {
                        id: claim
                        objectName: "claimGift"
                        implicitWidth: 150
                        size: Theme.textNote
                        handler: "OnGetCoinClick"
                        target: line
                    }
                }
            }
        }
    }
}
