import QtQuick
import QtQuick.Layouts
import Xiangqi

// What the player has just received: a row of up to four, a list for more.
GetItemDialog {
    labTitle: dialog.titleLabel
    itemList: [first, second, third, fourth]
    scorller: list
    goLoopList: listPart
    goSimpleItems: row

    Dialog {
        id: dialog
        width: Theme.landscape ? 820 : 660
        closable: false

        RowLayout {
            id: row
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            CommonItemIcon { id: first }
            CommonItemIcon { id: second }
            CommonItemIcon { id: third }
            CommonItemIcon { id: fourth }
        }
        Item {
            id: listPart
            Layout.fillWidth: true
            Layout.preferredHeight: 2 * 190 + Theme.gap

            SimpleScroller {
                id: list
                anchors.fill: parent
                lanes: Theme.landscape ? 4 : 3
                spacing: Theme.gap

                CommonItemIcon {}
            }
        }
        PrimaryButton {
            objectName: "collect"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            key: "GET_ITEM_CONFIRM"
            handler: "OnConfirmClick"
            focusItem.firstFocus: true
        }
    }
}
