import QtQuick
import QtQuick.Layouts
import Xiangqi

// The desk's terms, and the ready button.
StallTipsDialog {
    sprBtn: ready
    vsTimeText: total
    stepTimeText: step
    countDownTimeText: countdown
    coinText: stake
    isGuessText: guess

    Dialog {
        titleKey: "STALL_TIPS_TITLE"
        width: Theme.landscape ? 760 : 600
        spacing: Theme.gap

        Label { id: total; objectName: "tipsTotal"; Layout.fillWidth: true }
        Label { id: step; objectName: "tipsStep"; Layout.fillWidth: true }
        Label { id: countdown; objectName: "tipsCountdown"; Layout.fillWidth: true }
        Label { id: stake; objectName: "tipsStake"; Layout.fillWidth: true; color: Theme.cinnabar; bold: true }
        Label { id: guess; objectName: "tipsGuess"; Layout.fillWidth: true; color: Theme.inkSoft }
        PrimaryButton {
            id: ready
            objectName: "stallReady"
            Layout.alignment: Qt.AlignHCenter
            key: "STALL_TIPS_READY"
            handler: "OnReadyClick"
            focusItem.firstFocus: true
        }
    }
}
