import QtQuick
import QtQuick.Layouts
import Xiangqi

StartBoard {
    txtVersion: version
    txtInfoCN: advice
    goFeebackBtn: feedback

    QuitGameInAndorid {}

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        spacing: Theme.gapSmall

        Showcase {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.gapLarge
            rowSpacing: Theme.gap

            PrimaryButton {
                id: login
                Layout.preferredWidth: 420
                Layout.preferredHeight: 104
                key: "START_LOGIN"
                size: Theme.textTitle
                icon: "play"
                handler: "OnLoginClick"
                focusItem.firstFocus: true
            }
            SecondaryButton {
                id: feedback
                Layout.preferredWidth: 420
                key: "START_FEEDBACK"
                icon: "feedback"
                handler: "OnFeedbackClick"
            }
        }
        // Small print needs plain paper behind it.
        Slip {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.landscape ? Theme.gap : Theme.margin
            implicitWidth: smallPrint.implicitWidth + 2 * Theme.radius
            implicitHeight: smallPrint.implicitHeight

            GridLayout {
                id: smallPrint
                anchors.centerIn: parent
                columns: Theme.landscape ? 2 : 1
                columnSpacing: Theme.margin
                rowSpacing: 0

                LegalLinks { Layout.alignment: Qt.AlignHCenter }
                Label {
                    id: advice
                    Layout.bottomMargin: Theme.landscape ? 0 : Theme.gap
                    key: "START_ADVICE"
                    size: Theme.textSmall
                    color: Theme.inkSoft
                }
            }
        }
    }

    Label {
        id: version
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.gapLarge
        size: Theme.textSmall
    }
}
