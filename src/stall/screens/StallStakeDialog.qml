import QtQuick
import QtQuick.Layouts
import Xiangqi

// The desk master's stake: one of the server's amounts, or none.
StallStakeDialog {
    stakes: [s0, s100, s200, s500, s1000, s2000, s5000, s10000]

    Dialog {
        titleKey: "STALL_STAKE_TITLE"
        width: Theme.landscape ? 820 : 640
        spacing: Theme.gapLarge

        Label {
            Layout.fillWidth: true
            key: "STALL_STAKE_NOTE"
            size: Theme.textNote
            color: Theme.inkSoft
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 4
            rowSpacing: Theme.gapSmall
            columnSpacing: Theme.gapSmall

            TabBtn { id: s0; objectName: "stake0"; text: "0"; customArg: "0"; focusItem.firstFocus: true }
            TabBtn { id: s100; objectName: "stake100"; text: "100"; customArg: "100" }
            TabBtn { id: s200; objectName: "stake200"; text: "200"; customArg: "200" }
            TabBtn { id: s500; objectName: "stake500"; text: "500"; customArg: "500" }
            TabBtn { id: s1000; objectName: "stake1000"; text: "1000"; customArg: "1000" }
            TabBtn { id: s2000; objectName: "stake2000"; text: "2000"; customArg: "2000" }
            TabBtn { id: s5000; objectName: "stake5000"; text: "5000"; customArg: "5000" }
            TabBtn { id: s10000; objectName: "stake10000"; text: "10000"; customArg: "10000" }
        }
        PrimaryButton {
            objectName: "confirmStake"
            Layout.alignment: Qt.AlignHCenter
            key: "COMMON_DIALOG"
            handler: "OnStartStakeClick"
        }
    }
}
