import QtQuick
import Xiangqi

// One day of the sign-in cycle: a slip with the day, the reward and, once signed, a seal over it.
DailySignItemBase {
    id: cell

    implicitWidth: Theme.landscape ? 138 : 132
    implicitHeight: 188
    boxSprite: Assets.sprite("Icons/gift")
    boxTint: Theme.cinnabar
    normalBg: plain
    grayBg: signedBg
    signFlag: seal
    countLabel: count
    dayLabel: day
    iconSpr: icon
    sprFrame: frame
    textureBroad: board
    selectBg: today
    vipTip: vipNode
    labVipReward: vipReward

    Rectangle {
        id: plain
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.paperLight
        border.width: Theme.stroke
        border.color: Theme.rule
    }
    Rectangle {
        id: signedBg
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.greyLight
        border.width: Theme.stroke
        border.color: Theme.rule
    }
    // Today's day, yet to sign.
    Rectangle {
        id: today
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Qt.tint(Theme.paperLight, Qt.alpha(Theme.gold, 0.35))
        border.width: 4
        border.color: Theme.cinnabar
    }
    Label {
        id: day
        anchors.top: parent.top
        anchors.topMargin: Theme.gapSmall
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - Theme.gapSmall
        align: Text.AlignHCenter
        size: Theme.textSmall
        bold: true
        mayShrink: true
    }
    Item {
        id: picture
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 4
        width: 84
        height: 84

        Picture { id: frame; anchors.fill: parent }
        Picture { id: icon; anchors.centerIn: parent; width: 72; height: 72 }
        Picture { id: board; anchors.fill: parent }
    }
    Label {
        id: count
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapSmall
        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.textSmall
        bold: true
        color: Theme.woodDark
    }
    // A VIP's extra, on the corner.
    Rectangle {
        id: vipNode
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -6
        width: vipReward.implicitWidth + Theme.gap
        height: 34
        radius: height / 2
        color: Theme.gold

        Label { id: vipReward; anchors.centerIn: parent; size: Theme.textSmall; bold: true; color: Theme.woodDark }
    }
    // The seal of a signed day.
    Rectangle {
        id: seal
        anchors.centerIn: picture
        width: 76
        height: 76
        radius: width / 2
        color: Qt.alpha(Theme.cinnabar, 0.85)
        border.width: 3
        border.color: Theme.paperLight

        Icon { anchors.centerIn: parent; name: "check"; tint: Theme.paperLight }
    }
}
