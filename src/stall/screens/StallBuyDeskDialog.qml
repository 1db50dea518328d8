import QtQuick
import QtQuick.Layouts
import Xiangqi

// How many desks, for how many days, and what they cost.
StallBuyDeskDialog {
    numTabBtnS: [n1, n2, n3, n5]
    dayNumBtnS: [d1, d7, d30]
    coinNum: cost
    buyBtn: buy
    noBuyBtn: noBuy

    Dialog {
        titleKey: "STALL_DONATE"
        width: Theme.landscape ? 760 : 640
        spacing: Theme.gap

        Label { key: "STALL_BUY_AMOUNT"; size: Theme.textNote; color: Theme.inkSoft }
        TabRow {
            Layout.fillWidth: true

            TabBtn { id: n1; objectName: "desks1"; text: "1"; customArg: "1"; focusItem.firstFocus: true }
            TabBtn { id: n2; objectName: "desks2"; text: "2"; customArg: "2" }
            TabBtn { id: n3; objectName: "desks3"; text: "3"; customArg: "3" }
            TabBtn { id: n5; objectName: "desks5"; text: "5"; customArg: "5" }
        }
        Label { key: "STALL_BUY_DAYS"; size: Theme.textNote; color: Theme.inkSoft }
        TabRow {
            Layout.fillWidth: true

            TabBtn { id: d1; objectName: "days1"; key: "STALL_BUY_DAY_1"; customArg: "1" }
            TabBtn { id: d7; objectName: "days7"; key: "STALL_BUY_DAY_7"; customArg: "7" }
            TabBtn { id: d30; objectName: "days30"; key: "STALL_BUY_DAY_30"; customArg: "30" }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Picture { source: "ItemIcon/coin"; visible: cost.visible; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
            Label { id: cost; objectName: "deskCost"; bold: true; color: Theme.cinnabar }
        }
        PrimaryButton {
            id: buy
            objectName: "buyDesks"
            Layout.alignment: Qt.AlignHCenter
            key: "STALL_BUY"
            handler: "OnBuyClick"
        }
        PrimaryButton {
            id: noBuy
            Layout.alignment: Qt.AlignHCenter
            key: "STALL_BUY_CHOOSE"
            enabled: false
        }
    }
}
