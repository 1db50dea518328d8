import QtQuick
import QtQuick.Layouts
import Xiangqi

TopPanel {
    id: bar

    player: me
    coinCountText: coins.amount
    bambooCountText: bamboo.amount
    coinNode: coins.symbol

    // A button where a feature has given it something to open.
    component Counter: BaseButton {
        readonly property Label amount: number
        readonly property Picture symbol: picture
        property alias source: picture.source

        caption: number.text
        enabled: bar.IsPurseButton(objectName)
        handler: "OnPurseClick"
        argument: objectName

        implicitWidth: Theme.landscape ? 220 : 172
        implicitHeight: Theme.touch

        Pill {
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gap
            width: parent.width - x
            height: 52
        }
        Picture {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
        }
        Label {
            id: number
            anchors.fill: parent
            anchors.leftMargin: picture.width - 2
            anchors.rightMargin: 12
            color: Theme.paperLight
            size: text.length > 5 ? Theme.textNote : Theme.textBody
            bold: text.length < 8
            mayShrink: text.length < 9
            mayElide: !mayShrink
            align: Text.AlignHCenter
        }
    }

    RowLayout {
        x: Theme.landscape ? Theme.gapLarge : Theme.radius
        y: Theme.radius
        width: parent.width - 2 * x
        spacing: Theme.landscape ? Theme.gap : Theme.gapSmall

        Item {
            Layout.fillWidth: true
            implicitHeight: me.implicitHeight

            Pill {
                anchors.fill: me
                anchors.margins: Theme.gapSmall
                anchors.rightMargin: -Theme.radius
            }
            PlayerIconItem {
                id: me
                width: Math.min(Math.max(implicitWidth + Theme.gapSmall, 280), parent.width - Theme.radius)
                showMineInfo: true
                avatarSize: 100
                nameSize: Theme.textNote
                nameColor: Theme.paperLight
                noteColor: Theme.gold
            }
        }
        Counter { id: coins; objectName: "coinButton"; source: "ItemIcon/coin" }
        Counter { id: bamboo; objectName: "bambooButton"; source: "ItemIcon/bamboo" }
        // More bamboo, where a feature sells it.
        IconButton {
            objectName: "addBambooButton"
            visible: bar.IsPurseButton(objectName)
            key: "MALL_SUBTAB_BAMBOO"
            icon: "plus"
            handler: "OnPurseClick"
            argument: objectName
        }
    }
}
