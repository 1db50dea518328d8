import QtQuick
import QtQuick.Layouts
import Xiangqi

SettingDialog {
    musicToggle: music
    sfxToggle: sfx
    voiceToggle: voice
    tipToggle: hint
    aiFirstToggle: aiFirst
    allowStrangerToggle: strangers
    versionLabel: version
    redPoint: unreadDot

    component Group: Slip {
        default property alias content: rows.data

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: rows.implicitHeight
        color: Qt.alpha(Theme.paperDeep, 0.5)

        ColumnLayout {
            id: rows
            x: Theme.radius
            width: parent.width - 2 * x
            spacing: 0
        }
    }
    component Setting: SwitchToggle {
        id: setting
        Layout.fillWidth: true

        SettingToggle {
            onNode: setting.onMark
            offNode: setting.offMark
        }
    }
    component Entry: SecondaryButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    Dialog {
        titleKey: "SETTING_TITLE"
        width: Theme.landscape ? 1180 : 640

        GridLayout {
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Group {
                Setting { id: music; key: "SETTING_MUSIC"; icon: "music"; focusItem.firstFocus: true }
                Setting { id: sfx; key: "SETTING_SFX"; icon: "sound" }
                Setting { id: voice; key: "SETTING_VOICE"; icon: "voice" }
            }
            Group {
                Setting { id: hint; key: "SETTING_HINT"; icon: "hint" }
                Setting { id: aiFirst; key: "SETTING_AI_FIRST"; icon: "computer" }
                Setting { id: strangers; key: "SETTING_STRANGER"; icon: "stranger" }
            }
        }
        GridLayout {
            Layout.topMargin: Theme.gapSmall
            columns: Theme.landscape ? 3 : 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Entry {
                id: help
                Layout.columnSpan: Theme.landscape ? 1 : 2
                key: "INTRO_TITLE"
                icon: "help"
                handler: "OnIntroClick"
            }
            Entry { id: language; key: "SETTING_LANGUAGE"; icon: "language"; handler: "OnSwitchLangClick" }
            Entry {
                id: feedback
                key: "SETTING_FEEDBACK"
                icon: "feedback"
                handler: "OnReportClick"

                ShowByNetConfig { type: ShowByNetConfig.UserFeedback }
                RedDot { id: unreadDot; x: parent.width - 20; y: -6 }
            }
        }
        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.topMargin: -Theme.gapSmall
            Layout.bottomMargin: -Theme.gap
            columns: Theme.landscape ? 2 : 1
            columnSpacing: Theme.margin
            rowSpacing: 0

            LegalLinks {}
            Label {
                id: version
                Layout.alignment: Qt.AlignCenter
                size: Theme.textSmall
                color: Theme.inkSoft
            }
        }
    }
}
