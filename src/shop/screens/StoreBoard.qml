import QtQuick
import QtQuick.Layouts
import Xiangqi

// The bamboo store: the packs, the bamboo held, and bamboo for a video.
StoreBoard {
    scroller: list
    loading: status
    bambooCountText: held
    awardBambooText: award

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: 128 }
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label { Layout.fillWidth: true; key: "STORE_TITLE"; title: true; size: Theme.textTitle; mayShrink: true }
            Picture { source: "ItemIcon/bamboo"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
            Label { id: held; objectName: "storeBamboo"; bold: true; size: Theme.textTitle; color: Theme.jade }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SimpleScroller {
                id: list
                objectName: "storePacks"
                anchors.fill: parent
                lanes: Theme.landscape ? 2 : 1
                spacing: Theme.gapSmall

                StoreListItem {}
            }
            LoadingItem {
                id: status
                anchors.centerIn: parent
                width: Math.min(parent.width, 560)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            IconButton {
                key: "GAME_BOARD_BACK"
                icon: "back"

                MenuBackBtn {}
            }
            Item { Layout.fillWidth: true }
            PrimaryButton {
                objectName: "storeVideo"
                color: Theme.jade
                key: "STORE_VIDEO"
                icon: "play"
                handler: "OnAddCoinClick"
            }
            Label { id: award; bold: true; color: Theme.jade }
        }
    }
}
