import QtQuick
import QtQuick.Layouts
import Xiangqi

// The desk's clock: each option's argument is its value in seconds, as the server allows them.
StallTimingRulesDialog {
    totalTime: [t300, t600, t900, t1200, t1800, t3600]
    totalTexts: [t300.label, t600.label, t900.label, t1200.label, t1800.label, t3600.label]
    stepTime: [p30, p60, p90, p120, p180]
    stepTexts: [p30.label, p60.label, p90.label, p120.label, p180.label]
    countDown: [c10, c20, c30, c60]
    countDownTexts: [c10.label, c20.label, c30.label, c60.label]

    Dialog {
        titleKey: "STALL_RULES_TITLE"
        width: Theme.landscape ? 1100 : 660
        spacing: Theme.gap

        GridLayout {
        Layout.fillWidth: true
        columns: Theme.landscape ? 2 : 1
        rowSpacing: Theme.gapSmall
        columnSpacing: Theme.gap

        Label { key: "STALL_RULES_TOTAL"; size: Theme.textNote; color: Theme.inkSoft }
        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 6 : 3
            rowSpacing: Theme.gapSmall
            columnSpacing: Theme.gapSmall

            TabBtn { id: t300; objectName: "total300"; customArg: "300"; focusItem.firstFocus: true }
            TabBtn { id: t600; objectName: "total600"; customArg: "600" }
            TabBtn { id: t900; objectName: "total900"; customArg: "900" }
            TabBtn { id: t1200; objectName: "total1200"; customArg: "1200" }
            TabBtn { id: t1800; objectName: "total1800"; customArg: "1800" }
            TabBtn { id: t3600; objectName: "total3600"; customArg: "3600" }
        }
        Label { key: "STALL_RULES_STEP"; size: Theme.textNote; color: Theme.inkSoft }
        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 5 : 3
            rowSpacing: Theme.gapSmall
            columnSpacing: Theme.gapSmall

            TabBtn { id: p30; objectName: "step30"; customArg: "30" }
            TabBtn { id: p60; objectName: "step60"; customArg: "60" }
            TabBtn { id: p90; objectName: "step90"; customArg: "90" }
            TabBtn { id: p120; objectName: "step120"; customArg: "120" }
            TabBtn { id: p180; objectName: "step180"; customArg: "180" }
        }
        Label { key: "STALL_RULES_COUNTDOWN"; size: Theme.textNote; color: Theme.inkSoft }
        TabRow {
            Layout.fillWidth: true

            TabBtn { id: c10; objectName: "count10"; customArg: "10" }
            TabBtn { id: c20; objectName: "count20"; customArg: "20" }
            TabBtn { id: c30; objectName: "count30"; customArg: "30" }
            TabBtn { id: c60; objectName: "count60"; customArg: "60" }
        }
        }
        PrimaryButton {
            objectName: "confirmRules"
            Layout.alignment: Qt.AlignHCenter
            key: "COMMON_DIALOG"
            handler: "OnSetDataClick"
        }
    }
}
