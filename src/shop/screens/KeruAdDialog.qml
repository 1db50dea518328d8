import QtQuick
import QtQuick.Layouts
import Xiangqi

// A house advert: its picture, and beside it the code to scan and the reward for doing so.
KeruAdDialog {
    img: picture
    qrCode: code
    btnBack: dialog.closeButton
    goInstall: installNote
    goView: viewNote

    Dialog {
        id: dialog
        width: Theme.landscape ? 1100 : 640
        spacing: Theme.gapLarge
        closeHandler: "OnCloseClick"

        GridLayout {
            Layout.fillWidth: true
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.gapLarge
            rowSpacing: Theme.gap

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Theme.landscape ? 600 : 560
                Layout.preferredHeight: Layout.preferredWidth * 0.56
                radius: Theme.radiusSmall
                color: Theme.paperDeep

                ImageBase {
                    id: picture
                    objectName: "houseAdPicture"
                    anchors { fill: parent; margins: 4 }
                    fillMode: ImageBase.Fit
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Theme.landscape ? 260 : 220
                    Layout.preferredHeight: Layout.preferredWidth
                    color: "white"

                    ImageBase {
                        id: code
                        objectName: "houseAdCode"
                        anchors { fill: parent; margins: 8 }
                        fillMode: ImageBase.Fit
                    }
                }
                Label {
                    id: installNote
                    Layout.fillWidth: true
                    key: "KERU_AD_INSTALL"
                    align: Text.AlignHCenter
                }
                Label {
                    id: viewNote
                    Layout.fillWidth: true
                    key: "KERU_AD_VIEW"
                    align: Text.AlignHCenter
                }
            }
        }
        PrimaryButton {
            objectName: "houseAdReward"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 420
            key: "KeruAdDialog_Content_BtnReward_Text"
            handler: "GetReward"
            focusItem.firstFocus: true
        }
    }
}
