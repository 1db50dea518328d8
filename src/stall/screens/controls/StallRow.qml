import QtQuick
import QtQuick.Layouts
import Xiangqi

// A stall in a list: number and owner, title, members inside; the delete control in the edit mode.
MyStallItemBase {
    id: row

    idText: idLabel
    name: titleLabel
    num: onlineLabel
    editBtn: deleteButton
    implicitWidth: 620
    implicitHeight: 128

    CardButton {
        objectName: "stallRow"
        handler: "OnStallMainClick"
        target: row
        Accessible.name: titleLabel.text

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label { id: titleLabel; Layout.fillWidth: true; bold: true; mayElide: true }
            Label { id: idLabel; Layout.fillWidth: true; size: Theme.textNote; color: Theme.inkSoft; mayElide: true }
        }
        Icon { name: "people"; width: 36; tint: Theme.inkSoft }
        Label { id: onlineLabel; objectName: "online"; size: Theme.textNote; color: Theme.ink }
        IconButton {
            id: deleteButton
            objectName: "deleteStall"
            visible: false
            key: "STALL_DELETE"
            icon: "close"
            handler: "OnEditClick"
            target: row
        }
    }
}
