import QtQuick
import QtQuick.Layouts
import Xiangqi

// Another player's latest games.
HistoryDialog {
    id: dialog

    scroll: list
    loading: status
    titleText: frame.titleLabel

    Dialog {
        id: frame
        width: Theme.landscape ? 1100 : 680

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.landscape ? 440 : 860

            SimpleScroller {
                id: list
                objectName: "history"
                anchors.fill: parent
                lanes: Theme.landscape ? 2 : 1
                spacing: Theme.gap

                PostInfoItem {}
            }
            LoadingItem {
                id: status
                anchors.centerIn: parent
                width: parent.width
            }
        }
    }
}
