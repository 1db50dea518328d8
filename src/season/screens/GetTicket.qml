import QtQuick
import QtQuick.Layouts
import Xiangqi

// A full set of season tickets for coins.
GetTicket {
    ticketCost: cost
    ticketCount: count

    Dialog {
        width: Theme.landscape ? 760 : 600
        titleKey: "GET_TICKET_TITLE"
        spacing: Theme.gapLarge

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Picture { source: "Season/ticket"; Layout.preferredWidth: 168; Layout.preferredHeight: 120 }
            Label { id: count; size: Theme.textDisplay; title: true; color: Theme.cinnabarDeep }
        }
        Label {
            Layout.fillWidth: true
            key: "GET_TICKET_NOTE"
            align: Text.AlignHCenter
            color: Theme.inkSoft
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Picture { source: "ItemIcon/coin"; Layout.preferredWidth: 52; Layout.preferredHeight: 52 }
            Label { id: cost; objectName: "ticketCost"; size: Theme.textTitle; bold: true; color: Theme.cinnabarDeep }
        }
        PrimaryButton {
            objectName: "buyTickets"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 360
            key: "GET_TICKET_BUY"
            handler: "OnBuyClick"
            focusItem.firstFocus: true
        }
    }
}
