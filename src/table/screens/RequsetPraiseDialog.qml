import QtQuick
import QtQuick.Layouts
import Xiangqi

// A few words after a run of online wins: would the player rate the game, for coins?
RequestPraiseDialog {
    id: dialog

    anchors.fill: parent
    rewardText: reward

    Dialog {
        titleKey: "REQUEST_PRAISE_TITLE"
        closeHandler: "OnCloseClick"
        width: Theme.landscape ? 760 : 600
        spacing: Theme.gapLarge

        Label {
            Layout.fillWidth: true
            key: "REQUEST_PRAISE_TEXT"
            align: Text.AlignHCenter
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Picture { source: "ItemIcon/coin"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
            Label { id: reward; color: Theme.cinnabarDeep; bold: true }
        }
        PrimaryButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 360
            key: "REQUEST_PRAISE_RATE"
            handler: "DoClickMarketCommentBtn"
            focusItem.firstFocus: true
        }
    }
}
