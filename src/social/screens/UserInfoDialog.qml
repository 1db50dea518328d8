import QtQuick
import QtQuick.Layouts
import Xiangqi

// A player's card: who they are and their figures; beside them on its side, below them upright, the
// buttons of one's own card or of another's.
UserInfoDialog {
    id: card

    changeNick: renameButton
    changeAvatar: avatarButton
    meBtn: ownButtons
    otherBtn: otherButtons
    addFriendBtn: addFriend
    removeFriendBtn: removeFriend
    followBtn: follow
    unFollowBtn: unfollow
    informBtn: inform
    location: locationRow
    ownID: ownIdRow
    otherID: otherIdRow
    status: statusRow
    avatar: ring.picture
    statusLabel: statusText
    nameLabel: name
    idLabel: ownIdText
    gameStatusLabel: games.value
    escapeRateLabel: escapes.value
    winRateLabel: wins.value
    rankLabel: place.value
    fansLabel: fans.value
    endGameLabel: puzzles.value
    locationLabel: locationText
    otherIDLabel: otherIdText
    rScoreLabel: rankScore.value
    nScoreLabel: normalScore.value
    redPoint: feedbackDot
    goVip: vipRow
    labVipDay: vipText

    readonly property bool side: Theme.landscape

    // A figure under its caption.
    component Figure: ColumnLayout {
        property alias key: heading.key
        readonly property Label value: figure

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 0

        Label { id: heading; Layout.fillWidth: true; size: Theme.textSmall; color: Theme.inkSoft; mayShrink: true }
        Label { id: figure; Layout.fillWidth: true; bold: true; mayShrink: true }
    }
    // A figure that explains itself when pressed.
    component RuleFigure: BaseButton {
        property alias key: heading.key
        readonly property Label value: figure

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        caption: heading.text + " " + figure.text

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Label { id: heading; Layout.fillWidth: true; size: Theme.textSmall; color: Theme.inkSoft; mayShrink: true }
            Label { id: figure; Layout.fillWidth: true; bold: true; color: Theme.cinnabarDeep; mayShrink: true }
        }
    }
    component Choice: SecondaryButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        size: Theme.textNote
    }

    Dialog {
        id: dialog
        width: card.side ? 1160 : 660
        spacing: Theme.gap

        GridLayout {
            Layout.fillWidth: true
            columns: card.side ? 2 : 1
            columnSpacing: Theme.gapLarge
            rowSpacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: Theme.gap

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    AvatarRing {
                        id: ring
                        size: 132
                        gold: avatarButton.visible

                        BaseButton {
                            id: avatarButton
                            objectName: "changeAvatar"
                            anchors.fill: parent
                            caption: Assets.text("USER_INFO_DIALOG_AVATAR")
                            handler: "OnAvatarClick"
                            focusItem.round: true
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.gapSmall

                            Label { id: name; objectName: "cardName"; Layout.fillWidth: true; title: true; size: Theme.textTitle; mayElide: true }
                            IconButton { id: renameButton; objectName: "rename"; key: "USER_INFO_DIALOG_RENAME"; icon: "pen"; handler: "OnChangeNickClick" }
                        }
                        RowLayout {
                            id: ownIdRow
                            Layout.fillWidth: true
                            Label { key: "USER_INFO_DIALOG_ID"; size: Theme.textNote; color: Theme.inkSoft }
                            Label { id: ownIdText; Layout.fillWidth: true; size: Theme.textNote; mayElide: true }
                        }
                        RowLayout {
                            id: otherIdRow
                            Layout.fillWidth: true
                            Label { key: "USER_INFO_DIALOG_ID"; size: Theme.textNote; color: Theme.inkSoft }
                            Label { id: otherIdText; Layout.fillWidth: true; size: Theme.textNote; mayElide: true }
                        }
                        Item {
                            id: statusRow
                            Layout.fillWidth: true
                            implicitHeight: statusText.implicitHeight
                            Label { id: statusText; width: parent.width; size: Theme.textNote; color: Theme.jade; mayElide: true }
                        }
                    }
                }
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gapSmall

                    Figure { id: games; key: "USER_INFO_DIALOG_GAMES" }
                    Figure { id: wins; key: "USER_INFO_DIALOG_WIN_RATE" }
                    Figure { id: escapes; key: "USER_INFO_DIALOG_ESCAPE_RATE" }
                    Figure { id: place; key: "USER_INFO_DIALOG_RANK" }
                    Figure { id: fans; key: "USER_INFO_DIALOG_FANS" }
                    Figure { id: puzzles; key: "USER_INFO_DIALOG_ENDGAME" }
                    RuleFigure { id: rankScore; objectName: "rankScore"; key: "USER_INFO_DIALOG_RANK_SCORE"; handler: "OnRankRuleClick" }
                    RuleFigure { id: normalScore; objectName: "normalScore"; key: "USER_INFO_DIALOG_SCORE"; handler: "OnScoreRuleClick" }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: Theme.gap

                RowLayout {
                    id: locationRow
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    Icon { name: "pin"; tint: Theme.wood }
                    Label { id: locationText; objectName: "location"; Layout.fillWidth: true; size: Theme.textNote; mayElide: true }
                    SecondaryButton { objectName: "changeLocation"; key: "USER_INFO_DIALOG_CHANGE_LOCATION"; size: Theme.textNote; implicitWidth: 200; handler: "OnLocationClick" }
                }
                RowLayout {
                    id: vipRow
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    Icon { name: "crown"; tint: card.vip ? Theme.gold : Theme.grey }
                    Label { id: vipText; Layout.fillWidth: true; size: Theme.textNote; color: card.vip ? Theme.ink : Theme.inkSoft }
                }
                GridLayout {
                    id: ownButtons
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gap

                    Choice { objectName: "resetRecord"; key: "USER_INFO_DIALOG_RESET"; icon: "restart"; handler: "OnResetGameRecordClick" }
                    Choice {
                        objectName: "feedback"
                        key: "USER_INFO_DIALOG_FEEDBACK"
                        icon: "feedback"
                        handler: "OnReportClick"

                        RedDot { id: feedbackDot; visible: false }
                    }
                    Choice { objectName: "userCenter"; key: "USER_INFO_DIALOG_USER_CENTER"; icon: "user"; handler: "OnUserCenterClick" }
                    Choice { objectName: "redeemCode"; key: "USER_INFO_DIALOG_REDEEM"; icon: "gift"; handler: "OnRedeemCodeClick" }
                    Choice { objectName: "cardSettings"; key: "USER_INFO_DIALOG_SETTINGS"; icon: "settings"; handler: "OnSettingClick" }
                    Choice { objectName: "logout"; key: "USER_INFO_DIALOG_LOGOUT"; icon: "logout"; handler: "OnLogoutClick" }
                }
                GridLayout {
                    id: otherButtons
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gap

                    Choice { id: addFriend; objectName: "addFriend"; key: "USER_INFO_DIALOG_ADD_FRIEND"; icon: "addFriend"; handler: "OnAddFriendClick" }
                    Choice { id: removeFriend; objectName: "removeFriend"; key: "USER_INFO_DIALOG_REMOVE_FRIEND"; icon: "removeFriend"; handler: "OnRemoveFriendClick" }
                    Choice { id: follow; objectName: "follow"; key: "USER_INFO_DIALOG_FOLLOW"; icon: "heart"; handler: "OnFollowClick" }
                    Choice { id: unfollow; objectName: "unfollow"; key: "USER_INFO_DIALOG_UNFOLLOW"; icon: "heart"; handler: "OnUnFollowClick" }
                    Choice { objectName: "chat"; key: "USER_INFO_DIALOG_CHAT"; icon: "chat"; handler: "OnChatClick" }
                    PrimaryButton { objectName: "battle"; Layout.fillWidth: true; Layout.preferredWidth: 1; size: Theme.textNote; key: "USER_INFO_DIALOG_BATTLE"; icon: "battle"; handler: "OnBattleClick"; focusItem.firstFocus: true }
                    Choice { objectName: "history"; key: "USER_INFO_DIALOG_HISTORY"; icon: "book"; handler: "OnHistoryClick" }
                    Choice { id: inform; objectName: "inform"; key: "USER_INFO_DIALOG_INFORM"; icon: "warning"; handler: "OnInformClick" }
                }
            }
        }
    }
}
