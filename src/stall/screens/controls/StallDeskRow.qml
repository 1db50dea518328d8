import QtQuick
import QtQuick.Layouts
import Xiangqi

// A desk of the stall: number and description, the two seats, lock, watchers, and the state's colour.
StallListItemBase {
    id: row

    idText: number
    tableName: name
    watchNum: watching
    liftPlayerIcon: leftPlayer
    rightPlayerIcon: rightPlayer
    emptyLeft: leftEmpty
    emptyRight: rightEmpty
    lockObj: lock
    watchBtn: watch
    implicitWidth: 620
    implicitHeight: 264

    component Seat: Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 88
    }

    Card {
        Rectangle {
            objectName: "deskState"
            Layout.preferredWidth: 14
            Layout.fillHeight: true
            radius: 7
            color: row.deskColor
            border.width: Theme.stroke
            border.color: Theme.rule
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Label { id: number; objectName: "deskNumber"; bold: true; color: Theme.cinnabar }
                Icon { id: lock; name: "lock"; width: 32 }
                Label { id: name; Layout.fillWidth: true; mayElide: true }
                Label { id: watching; size: Theme.textNote; color: Theme.inkSoft }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Seat {
                    PlayerIconItem { id: leftPlayer; anchors.fill: parent; avatarSize: 72; rankName: null }
                    Label { id: leftEmpty; anchors.centerIn: parent; key: "STALL_EMPTY_SEAT"; color: Theme.inkSoft }
                }
                Label { key: "STALL_VS"; bold: true; color: Theme.cinnabar }
                Seat {
                    PlayerIconItem { id: rightPlayer; anchors.fill: parent; avatarSize: 72; rankName: null }
                    Label { id: rightEmpty; anchors.centerIn: parent; key: "STALL_EMPTY_SEAT"; color: Theme.inkSoft }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: Theme.gap

                SecondaryButton {
                    id: watch
                    objectName: "watchDesk"
                    key: "STALL_WATCH_BUTTON"
                    handler: "OnWatchDesk"
                    target: row
                }
                PrimaryButton {
                    objectName: "sitDown"
                    key: "STALL_SIT"
                    handler: "OnJoinClick"
                    target: row
                }
            }
        }
    }
}
