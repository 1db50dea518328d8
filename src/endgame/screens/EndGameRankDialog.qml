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

            // Narrow places and figures, so that the name keeps the room of twelve letters.
            Place { id: rowPlace; Layout.preferredWidth: 72; Layout.minimumWidth: 72 }
            PlayerIconItem {
                id: rowPlayer
                Layout.fillWidth: true
                // The picture's button is a finger wide, wider than the picture: it keeps clear of the place.
                Layout.leftMargin: Math.max(0, (Theme.touch - avatarSize) / 2)
                avatarSize: 64
                nameMayShrink: true
                rankName: null
            }
            ColumnLayout {
                Layout.preferredWidth: 64
                Layout.minimumWidth: 64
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
            Label { id: likes; objectName: "likes"; Layout.preferredWidth: 36; Layout.minimumWidth: 36; bold: true; color: Theme.ink; mayShrink: true }
        }
    }

    Dialog {
        id: panel
        titleKey: "EndGameRankDialog_Title"
        closeHandler: "OnCloseClick"
        width: Theme.landscape ? 1000 : 700

        // On its side the tabs, the heading and the way back stand left of a list as high as the screen allows.
        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.gapLarge
            rowSpacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: !Theme.landscape
                Layout.preferredWidth: Theme.landscape ? 300 : -1
                Layout.fillHeight: true
                spacing: Theme.gap

                // The groove of the tabs: side by side upright, one above the other on its side.
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: tabs.implicitHeight
                    radius: Theme.radius
                    color: Theme.paperDeep
                    border.width: Theme.stroke
                    border.color: Theme.rule

                    GridLayout {
                        id: tabs
                        anchors.left: parent.left
                        anchors.right: parent.right
                        columns: Theme.landscape ? 1 : 2
                        columnSpacing: 0
                        rowSpacing: 0

                        TabBtn { id: total; objectName: "totalTab"; Layout.fillWidth: true; Layout.preferredHeight: Theme.touch; key: "EndGameRankDialog_Tab_Total"; customArg: "5"; isOn: true }
                        TabBtn { id: daily; objectName: "timeTab"; Layout.fillWidth: true; Layout.preferredHeight: Theme.touch; key: "EndGameRankDialog_Tab_Time"; customArg: "6" }
                    }
                }
                Label { id: heading; Layout.fillWidth: true; align: Text.AlignHCenter; color: Theme.inkSoft; size: Theme.textNote }
                Item { Layout.fillHeight: true; visible: Theme.landscape }
                SecondaryButton {
                    visible: Theme.landscape
                    objectName: "rankMore"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: true
                    key: "EndGameRankDialog_More"
                    handler: "GetMore"
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.landscape ? 470 : 640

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
        }

        SecondaryButton {
            visible: !Theme.landscape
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
            // Room for the own row's word above a record of two lines.
            height: 124

            Card {
                highlighted: timeRow.mine

                Place { id: timePlace; Layout.preferredWidth: 80; Layout.minimumWidth: 80 }
                AvatarRing { id: face; size: 72 }
                // The player's own row says so, for the day's list may show the player again in its place;
                // a long name goes onto a second line rather than lose the time.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Label {
                        objectName: "ownResult"
                        Layout.fillWidth: true
                        visible: timeRow.mine
                        key: "EndGameRankDialog_You"
                        size: Theme.textSmall
                        bold: true
                        color: Theme.cinnabarDeep
                    }
                    Label { id: timeRecord; objectName: "dayRecord"; Layout.fillWidth: true; size: Theme.textNote; color: Theme.ink }
                }
            }
        }
    }
}
