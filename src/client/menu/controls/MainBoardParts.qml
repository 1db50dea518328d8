import QtQuick
import QtQuick.Layouts
import Xiangqi

// Everything on the main menu, once. Its two templates only arrange these parts, each in an upright
// and a sideways layout of slots. A new button goes into one of the three grids; an empty grid takes
// no room.
MainBoard {
    id: board

    readonly property Item showcase: showcasePart
    readonly property Item tipLine: tipPart
    readonly property Item settings: settingsButton
    // The ways to play, as large cards. The features add the entries of all three grids, each from its
    // own folder, and the board's lists hold them in order.
    readonly property GridLayout modes: GridLayout {
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Repeater {
            model: board.modeEntries

            ModeCard {
                required property var modelData
                required property int index

                objectName: modelData.name
                key: modelData.key
                noteKey: modelData.noteKey
                piece: modelData.icon
                handler: "OnEntryClick"
                argument: modelData.name
                target: board
                // On the remote a new player starts where the games are.
                focusItem.firstFocus: index === 0

                RedDot { objectName: parent.objectName + "Dot"; visible: false }
            }
        }
    }
    // Up to six MenuButtons that are always there: leaderboards, records, friends, follows, shop.
    readonly property GridLayout dock: GridLayout {
        columnSpacing: Theme.landscape ? Theme.gapSmall : Theme.gap

        Repeater {
            model: board.dockEntries

            MenuButton {
                required property var modelData

                objectName: modelData.name
                key: modelData.key
                icon: modelData.icon
                handler: "OnEntryClick"
                argument: modelData.name
                target: board

                RedDot { objectName: parent.objectName + "Dot"; x: parent.width - width - 12; visible: false }
            }
        }
    }
    // Up to eight MenuButtons that come and go: gifts, offers, activities.
    readonly property GridLayout offers: GridLayout {
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall

        Repeater {
            model: board.offerEntries

            MenuButton {
                required property var modelData

                objectName: modelData.name
                key: modelData.key
                icon: modelData.icon
                handler: "OnEntryClick"
                argument: modelData.name
                target: board

                RedDot { objectName: parent.objectName + "Dot"; x: parent.width - width - 12; visible: false }
            }
        }
        MenuButton {
            id: guideButton
            key: "GUIDE_BUTTON"
            icon: "phone"
            handler: "OnGuideMobileClick"
            target: board
        }
    }
    // What the top bar covers.
    readonly property int topBarHeight: 128

    tip: tipText
    seasonText: season
    feedbackPoint: feedbackDot
    showcasePanel: showcasePart.panel

    QuitGameInAndorid {}
    GuideBtnShow { childObj: [guideButton] }
    MainBGManager {
        alphaImages: [showcasePart.logo, showcasePart.stillLife]
        hide: [tipPart]
    }

    Showcase {
        id: showcasePart

        Pill {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.gap
            implicitWidth: season.implicitWidth + 116
            implicitHeight: 52
            color: Theme.cinnabarDeep
            visible: season.text !== ""

            Picture {
                x: -4
                y: -12
                width: 84
                height: 84
                source: "ItemIcon/season"
            }
            Label {
                id: season
                x: 84
                height: parent.height
                color: Theme.paperLight
                title: true
            }
        }
    }

    Slip {
        id: tipPart
        implicitHeight: Theme.touch

        Icon {
            id: bulb
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            name: "hint"
            tint: Theme.cinnabar
        }
        // The operator writes the tip, so it may be of any length.
        ScrollPane {
            anchors.left: bulb.right
            anchors.right: parent.right
            anchors.margins: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            height: Math.min(implicitHeight, parent.height - Theme.gapSmall)

            Label {
                id: tipText
                Layout.fillWidth: true
                size: Theme.textNote
            }
            Label {
                Layout.fillWidth: true
                visible: tipText.text === ""
                key: "GAME_PROVERB"
                size: Theme.textNote
            }
        }
    }

    MenuButton {
        id: settingsButton
        key: "SETTING_TITLE"
        icon: "settings"
        handler: "OnSettingClick"

        FocusMenuItem {}
        RedDot {
            id: feedbackDot
            x: parent.width - width - 12
        }
    }
}
