import QtQuick
import QtQuick.Layouts
import Xiangqi

// The last season's end: its tier, and what it brought.
SeasonSettlementDialog {
    id: settlement

    rankIcon: tier
    coinText: coins
    titleText: title
    skinObj: skins
    skinItems: [skin0, skin1, skin2, skin3, skin4]

    Dialog {
        width: Theme.landscape ? 1100 : 620
        titleKey: "SEASON_SETTLEMENT_TITLE"
        closeHandler: "OnCloseClick"

        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.gapLarge
            rowSpacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                spacing: Theme.gapSmall
                // A column stretches only when something in it does.
                Item { Layout.fillWidth: true }

                Label {
                    id: title
                    Layout.alignment: Qt.AlignHCenter
                    size: Theme.textButton
                    title: true
                    color: Theme.inkSoft
                }
                RankIcon { id: tier; Layout.alignment: Qt.AlignHCenter }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    key: "SEASON_SETTLEMENT_REWARDS"
                    bold: true
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall

                    Picture { source: "ItemIcon/coin"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
                    Label { id: coins; objectName: "settlementCoins"; size: Theme.textTitle; title: true; color: Theme.cinnabarDeep }
                }
                Row {
                    id: skins
                    objectName: "settlementSkins"
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    RankSkinItem { id: skin0 }
                    RankSkinItem { id: skin1 }
                    RankSkinItem { id: skin2 }
                    RankSkinItem { id: skin3 }
                    RankSkinItem { id: skin4 }
                }
                PrimaryButton {
                    objectName: "collectSettlement"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 320
                    key: "SEASON_SETTLEMENT_COLLECT"
                    handler: "OnCloseClick"
                    focusItem.firstFocus: true
                }
            }
        }
    }
}
