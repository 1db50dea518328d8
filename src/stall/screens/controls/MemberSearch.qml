import QtQuick
import QtQuick.Layouts
import Xiangqi

// A member's name or number, and the button that looks for it.
RowLayout {
    property alias field: input

    Layout.fillWidth: true
    spacing: Theme.gap

    Input {
        id: input
        objectName: "memberSearchInput"
        Layout.fillWidth: true
        hintKey: "STALL_MEMBER_SEARCH"
        icon: "search"
        maximumLength: 16
    }
    PrimaryButton { objectName: "searchMembers"; key: "STALL_SEARCH_GO"; handler: "OnSearchClick" }
}
