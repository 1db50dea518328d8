import QtQuick
import QtQuick.Layouts
import Xiangqi

// The stall's title and notice.
StallCreateDeskDialog {
    titleText: titleField
    noticeText: noticeField

    Dialog {
        titleKey: "STALL_EDIT_BUTTON"
        width: Theme.landscape ? 760 : 640
        spacing: Theme.gapLarge

        Input { id: titleField; objectName: "stallTitleInput"; Layout.fillWidth: true; hintKey: "STALL_CREATE_HINT"; icon: "pen"; maximumLength: 16 }
        Input { id: noticeField; objectName: "stallNoticeInput"; Layout.fillWidth: true; hintKey: "STALL_NOTICE_HINT"; icon: "info"; maximumLength: 100 }
        PrimaryButton { objectName: "saveStall"; Layout.alignment: Qt.AlignHCenter; key: "COMMON_DIALOG"; handler: "ChangeNoticeClick" }
    }
}
