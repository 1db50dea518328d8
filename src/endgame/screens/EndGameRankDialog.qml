import QtQuick
import QtQuick.Layouts
import Xiangqi

// Two tabs: the players with the most days in a row cleared, with their likes and the player's own row
// under the list; and for each recent day its quickest, under the player's own result.
EndGameRankDialog {
    id: dialog

    anchors.fill: parent
    scroll: totalList
    loading: status
    totalTab: total
    timeTab: daily
    myRankListItem: myRow
    bg: totalPane
    bg2: dailyPane
    titleLabel: heading
    content: dayRows
    timeRankItem: dayRow
    timeItem: dayHeader

    // A crown for the first three, a number below them, a word for none.
    component Place: RankPlace {
        id: place

        crown: crownIcon
        notCrownNode: numberBox
        rankNumLabel: number
        noRank: unranked
        implicitWidth: 100
        implicitHeight: 72
        Layout.preferredWidth: 100
        Layout.minimumWidth: 100

        Icon {
            id: crownIcon
            anchors.centerIn: parent
            width: 56
            name: "crown"
            tint: place.place === 1 ? Theme.gold : place.place === 2 ? Theme.grey : Theme.wood
        }
        Item {
            id: numberBox
            anchors.fill: parent

            Label { id: number; anchors.centerIn: parent; size: Theme.textTitle; title: true; color: Theme.woodDark }
            Label {
                id: unranked
                objectName: "unranked"
                anchors.fill: parent
                key: "EndGameRankDialog_Unranked"
                size: Theme.textSmall
                color: Theme.inkSoft
                align: Text.AlignHCenter
            }
        }
    }

    component TotalRow: TotalRankItem {
        id: row

        property bool own

        rank: rowPlace
        player: rowPlayer
        highestRecord: best
        thumbNum: likes
        implicitHeight: 112

        Card {
            highlighted: row.own
            spacing: Theme.gapSmall

            Place { id: rowPlace }
            PlayerIconItem {
                id: rowPlayer
                Layout.fillWidth: true
                avatarSize: 72
                rankName: null
            }
            ColumnLayout {
                Layout.preferredWidth: 70
                Layout.minimumWidth: 70
                spacing: 0

                Label { key: "EndGameRankDialog_Record"; size: Theme.textSmall; color: Theme.inkSoft; Layout.alignment: Qt.AlignHCenter }
                Label { id: best; objectName: "best"; size: Theme.textTitle; title: true; color: Theme.cinnabarDeep; Layout.alignment: Qt.AlignHCenter }
            }
            IconButton {
                objectName: "like"
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                icon: "heart"
                key: "EndGameRankDialog_Like"
                handler: "Like"
                tint: row.liked ? Theme.cinnabar : Theme.paperLight
            }
            Label { id: likes; objectName: "likes"; Layout.preferredWidth: 40; Layout.minimumWidth: 40; bold: true; color: Theme.ink; mayShrink: true }
        }
    }

    Dialog {
        id: panel
        titleKey: "EndGameRankDialog_Title"
        closeHandler: "OnCloseClick"
        width: Theme.landscape ? 1000 : 700

        TabRow {
            Layout.fillWidth: true

            TabBtn { id: total; objectName: "totalTab"; key: "EndGameRankDialog_Tab_Total"; customArg: "5"; isOn: true }
            TabBtn { id: daily; objectName: "timeTab"; key: "EndGameRankDialog_Tab_Time"; customArg: "6" }
        }
        Label { id: heading; Layout.fillWidth: true; align: Text.AlignHCenter; color: Theme.inkSoft; size: Theme.textNote }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.landscape ? 220 : 640

            ColumnLayout {
                id: totalPane
                anchors.fill: parent
                spacing: Theme.gapSmall

                SimpleScroller {
                    id: totalList
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    TotalRow {}
                }
                TotalRow { id: myRow; objectName: "myRow"; own: true; Layout.fillWidth: true; Layout.preferredHeight: 112 }
            }
            ScrollPane {
                id: dailyPane
                anchors.fill: parent
                visible: false

                Column {
                    id: dayRows
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                }
            }
            LoadingItem { id: status; anchors.centerIn: parent; width: parent.width }
        }

        SecondaryButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            objectName: "rankMore"
            key: "EndGameRankDialog_More"
            handler: "GetMore"
        }
    }

    Component {
        id: dayHeader

        TimeItem {
            date: dateLabel
            width: parent ? parent.width : 0
            height: 56

            Label { id: dateLabel; objectName: "dayDate"; anchors.centerIn: parent; bold: true; color: Theme.woodDark }
        }
    }
    Component {
        id: dayRow

        TimeRankItem {
            id: timeRow

            rank: timePlace
            avatar: face.picture
            record: timeRecord
            width: parent ? parent.width : 0
            height: 96

            Card {
                highlighted: timeRow.mine

                Place { id: timePlace }
                AvatarRing { id: face; size: 72 }
                Label { id: timeRecord; objectName: "dayRecord"; Layout.fillWidth: true; mayElide: true; color: Theme.ink }
            }
        }
    }
}
