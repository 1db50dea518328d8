import QtQuick
import QtQuick.Layouts
import Xiangqi

// A row of the friend board: the player, and the buttons of the row's kind.
FriendListItemBase {
    id: row

    player: who
    friendNode: friendButtons
    reqNode: requestButtons
    searchNode: strangerButtons
    inPlayObj: playing
    watchBtn: watch
    battleBtn: battle
    followLabel: follow.label
    presentBtn: gift
    implicitWidth: 620
    implicitHeight: 128

    Card {
        PlayerIconItem {
            id: who
            Layout.fillWidth: true
            avatarSize: 80

            // A friend at a game has a jade ring, and the watch button in place of the battle button.
            RoundedRect {
                id: playing
                x: -5
                y: (who.height - height) / 2
                width: 90
                height: 90
                radius: width / 2
                color: "transparent"
                borderWidth: 5
                borderColor: Theme.jade
            }
        }
        RowLayout {
            id: friendButtons
            spacing: Theme.gapSmall

            IconButton { objectName: "friendChat"; key: "FRIEND_ROW_CHAT"; icon: "chat"; handler: "OnChatClick"; target: row }
            IconButton { id: battle; objectName: "friendBattle"; key: "FRIEND_ROW_BATTLE"; icon: "battle"; color: Theme.cinnabar; handler: "onBattleClick"; target: row }
            IconButton { id: watch; objectName: "friendWatch"; key: "FRIEND_ROW_WATCH"; icon: "eye"; color: Theme.jade; handler: "OnWatchClick"; target: row }
            SecondaryButton { id: follow; objectName: "friendFollow"; implicitWidth: 112; size: Theme.textNote; handler: "OnFollowClick"; target: row }
            IconButton {
                id: gift
                objectName: "gift"
                key: row.presented ? "FRIEND_ROW_GIFT_SENT" : "FRIEND_ROW_GIFT"
                icon: "gift"
                color: Theme.gold
                tint: Theme.woodDark
                handler: "OnPresentClick"
                target: row
            }
        }
        RowLayout {
            id: requestButtons
            spacing: Theme.gapSmall

            SecondaryButton { objectName: "refuseRequest"; implicitWidth: 140; size: Theme.textNote; key: "FRIEND_ROW_REFUSE"; handler: "OnRefuseClick"; target: row }
            PrimaryButton { objectName: "acceptRequest"; implicitWidth: 140; size: Theme.textNote; key: "FRIEND_ROW_ACCEPT"; handler: "OnAcceptClick"; target: row }
        }
        RowLayout {
            id: strangerButtons

            PrimaryButton { objectName: "askFriend"; implicitWidth: 190; size: Theme.textNote; key: "FRIEND_ROW_ADD"; icon: "addFriend"; handler: "OnReqClick"; target: row }
        }
    }
}
