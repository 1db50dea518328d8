import QtQuick
import QtQuick.Layouts
import Xiangqi

// The midday and the evening gift, as a page of the activities screen.
GiftPageBase {
    id: page

    times: [middle, evening]

    GridLayout {
        anchors.centerIn: parent
        columns: Theme.landscape ? 2 : 1
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gap

        TimeGiftSlot {
            id: middle
            objectName: "middayGift"
            emblem: "Rewards/sun"
            nameKey: "TIME_GIFT_MIDDAY"
            Layout.preferredHeight: Theme.landscape ? implicitHeight : Math.min(implicitHeight, (page.height - Theme.gap) / 2)
        }
        TimeGiftSlot {
            id: evening
            objectName: "eveningGift"
            emblem: "Rewards/moon"
            nameKey: "TIME_GIFT_EVENING"
            Layout.preferredHeight: Theme.landscape ? implicitHeight : Math.min(implicitHeight, (page.height - Theme.gap) / 2)
        }
    }
}
