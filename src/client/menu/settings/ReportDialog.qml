import QtQuick
import QtQuick.Layouts
import Xiangqi

ReportDialog {
    editBox: draft

    Dialog {
        titleKey: "SETTING_FEEDBACK"
        width: Theme.landscape ? 860 : 640
        spacing: Theme.gapLarge

        Input {
            id: draft
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.landscape ? 260 : 360
            Layout.topMargin: Theme.gapSmall
            hintKey: "REPORT_HINT"
            paragraph: true
            maximumLength: 2000
            focusItem.firstFocus: true
        }
        PrimaryButton {
            id: send
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 280
            key: "REPORT_SEND"
            handler: "OnConfirmClick"
        }
    }
}
