import QtQuick
import QtQuick.Layouts
import Xiangqi

// Three computer opponents of rising strength, and a game for two on one device.
LocalSelectBoard {
    id: board

    opponents: [easy.player, middle.player, hard.player]

    component Opponent: CardButton {
        id: card

        property alias player: plate
        property int strength
        property string level

        handler: "EnterLocal"
        argument: level
        anchors.fill: undefined
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.landscape ? 200 : 150
        spacing: Theme.gapSmall

        GridLayout {
            columns: Theme.landscape ? 1 : 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gapSmall

            PlayerIconItem {
                id: plate
                Layout.fillWidth: true
                avatarSize: 104
                nameSize: Theme.landscape ? Theme.textButton : Theme.textTitle
            }
            Row {
                Layout.alignment: Qt.AlignCenter
                spacing: 2

                Repeater {
                    model: 3

                    Picture {
                        required property int index

                        width: 40
                        height: 40
                        source: index < card.strength ? "RankIcon/star_light" : "RankIcon/star_gray"
                    }
                }
            }
        }
    }

    // Below the top bar.
    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 64
        width: Math.min(parent.width - 2 * Theme.margin, Theme.landscape ? 1160 : 640)
        spacing: Theme.gap

        Label {
            Layout.alignment: Qt.AlignHCenter
            key: "LocalSelectBoard_ScrollView_Mask_content_Item_Frame_BG_Rect_Pattern_Top_Label"
            size: Theme.textDisplay
            title: true
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.gap
            key: "LocalSelectBoard_ScrollView_Mask_content_Item_Frame_BG_Rect_Pattern_Top_Label_1"
            color: Theme.inkSoft
        }
        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 3 : 1
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Opponent { id: easy; level: "0"; strength: 1; focusItem.firstFocus: true }
            Opponent { id: middle; level: "1"; strength: 2 }
            Opponent { id: hard; level: "2"; strength: 3 }
        }
        PrimaryButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gap
            Layout.preferredWidth: 420
            Layout.preferredHeight: 104
            key: "LocalSelectBoard_ScrollView_Mask_content_Item_Frame_BG_Rect_Pattern_Top_Frame_Flag_Green_Label"
            icon: "people"
            handler: "EnterBattle"
            objectName: "twoPlayers"
        }
    }

    // The board of the table, drawn once unseen at the size the table draws it, so that the table opens at
    // once: a board's picture takes long to draw the first time.
    Item {
        width: 760
        height: 840
        opacity: 0

        Item { id: boardSkin; anchors.fill: parent }
        SkinListener { type: SkinType.Chessboard; skinObj: boardSkin }
    }

    IconButton {
        x: Theme.gapLarge
        y: parent.height - height - Theme.gapLarge
        key: "GAME_BOARD_BACK"
        icon: "back"

        MenuBackBtn {}
    }
}
