import QtQuick
import QtQuick.Layouts
import Xiangqi

TolvoUI {
    // Its two halves stand one above the other, or side by side in a wide window.
    component Page: GridLayout {
        property string titleKey
        // Reached from the login page, to which its way back leads.
        property bool belowLogin

        Layout.fillWidth: true
        visible: false
        columns: Theme.landscape ? 2 : 1
        columnSpacing: Theme.margin
        rowSpacing: Theme.gapLarge
    }
    component Half: ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: Theme.gap
    }
    component Field: Input {
        Layout.fillWidth: true
        maximumLength: 64
    }
    component Choice: SecondaryButton {
        Layout.fillWidth: true
    }
    component Note: Label {
        Layout.fillWidth: true
        size: Theme.textNote
        color: Theme.inkSoft
    }
    component Links: Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap
    }
    component Policies: Links {
        LinkButton { key: "LINK_TERMS"; handler: "DoTerms" }
        LinkButton { key: "LINK_PRIVACY"; handler: "DoPrivacy" }
    }
    component Agreement: CheckToggle {
        Layout.fillWidth: true
        key: "TOLVO_AGREE"
        size: Theme.textNote
    }

    goLogin: loginPage
    goRegister: registerPage
    goFindPassword: findPasswordPage
    goBindCard: bindPage
    goAbout: aboutPage
    goFindPasswordButton: forgotPassword
    goArgeementTip: agreementNote
    inpLoginUserName: userName
    inpLoginPassword: password
    inpRegisterUserName: newUserName
    inpRegisterPassword: newPassword
    inpRegisterCheck: repeatedPassword
    inpCardName: cardName
    inpCardID: cardNumber
    imgQRCode: resetCode
    txtTip: ageNote
    txtVersion: versionNote
    togLoginCheck: loginAgreement
    togRegiserCheck: registerAgreement
    goCNs: [bindLaw]
    goENs: [bindAbroad]

    Shade {}

    Dialog {
        id: dialog

        readonly property Page page:
            [loginPage, registerPage, findPasswordPage, bindPage, aboutPage].find(page => page.visible) ?? null

        width: Theme.landscape ? 1120 : 640
        titleKey: page?.titleKey ?? "LINK_TERMS"
        closable: !page?.belowLogin
        closeHandler: "DoClose"

        IconButton {
            id: backToLogin
            parent: dialog
            x: -22
            y: -22
            visible: !dialog.closable
            icon: "back"
            key: "TOLVO_BACK"
            handler: "ShowLogin"

            EscapeKey {}
        }

        Page {
            id: loginPage
            titleKey: "TOLVO_LOGIN_TITLE"

            Half {
                Field { id: userName; icon: "user"; hintKey: "TOLVO_USERNAME_HINT" }
                Field { id: password; icon: "lock"; hintKey: "TOLVO_PASSWORD_HINT"; secret: true }
                Half {
                    spacing: 0

                    Agreement { id: loginAgreement }
                    Policies {}
                }
            }
            Half {
                PrimaryButton {
                    id: logIn
                    Layout.fillWidth: true
                    focusItem.firstFocus: password.text !== ""
                    key: "TOLVO_LOGIN"
                    handler: "DoLogin"
                }
                Choice { id: toRegister; key: "TOLVO_REGISTER_TITLE"; handler: "ShowRegister" }
                Half {
                    spacing: 0

                    Choice { id: visitor; key: "TOLVO_VISITOR"; handler: "DoQuickLogin" }
                    Links {
                        LinkButton { id: forgotPassword; key: "TOLVO_FORGOT"; handler: "DoFindPassword" }
                        LinkButton { id: toAbout; key: "TOLVO_ABOUT"; handler: "ShowAbout" }
                    }
                }
            }
        }

        Page {
            id: registerPage
            titleKey: "TOLVO_REGISTER_TITLE"
            belowLogin: true

            Half {
                Field { id: newUserName; icon: "user"; hintKey: "TOLVO_NEW_USERNAME_HINT" }
                Field { id: newPassword; icon: "lock"; hintKey: "TOLVO_NEW_PASSWORD_HINT"; secret: true }
                Field { id: repeatedPassword; icon: "lock"; hintKey: "TOLVO_REPEAT_HINT"; secret: true }
            }
            Half {
                spacing: Theme.landscape ? Theme.gap : 0

                Agreement { id: registerAgreement }
                Policies {}
                PrimaryButton {
                    id: register
                    Layout.fillWidth: true
                    key: "TOLVO_REGISTER"
                    handler: "DoRegister"
                }
            }
            Note {
                id: agreementNote
                Layout.columnSpan: registerPage.columns
                key: "TOLVO_AGREEMENT_NOTE"
                align: Text.AlignHCenter
            }
        }

        Page {
            id: findPasswordPage
            titleKey: "TOLVO_FIND_TITLE"
            belowLogin: true

            Picture {
                id: resetCode
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 380
                Layout.preferredHeight: 380
            }
            Half {
                Layout.alignment: Qt.AlignVCenter
                spacing: Theme.margin

                Label {
                    Layout.fillWidth: true
                    key: "TOLVO_FIND_HINT"
                    align: Text.AlignHCenter
                }
                PrimaryButton {
                    Layout.alignment: Qt.AlignHCenter
                    key: "TOLVO_BACK"
                    handler: "ShowLogin"
                }
            }
        }

        Page {
            id: bindPage
            titleKey: "TOLVO_BIND_TITLE"

            Note { id: bindLaw; Layout.columnSpan: bindPage.columns; key: "TOLVO_BIND_LAW" }
            Note { id: bindAbroad; Layout.columnSpan: bindPage.columns; key: "TOLVO_BIND_ABROAD" }
            Half {
                Field { id: cardName; icon: "user"; hintKey: "TOLVO_CARD_NAME_HINT" }
                Field { id: cardNumber; icon: "card"; hintKey: "TOLVO_CARD_NUMBER_HINT" }
            }
            Half {
                PrimaryButton { id: bind; Layout.fillWidth: true; key: "TOLVO_BIND"; handler: "DoBindCard" }
                Choice { id: bindLater; key: "TOLVO_LATER"; handler: "DoClose" }
            }
        }

        Page {
            id: aboutPage
            titleKey: "TOLVO_ABOUT"
            belowLogin: true

            Half {
                Picture {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 220
                    source: "Common/logo"
                }
                Label {
                    id: versionNote
                    Layout.fillWidth: true
                    size: Theme.textButton
                    align: Text.AlignHCenter
                    markup: true
                }
            }
            Half {
                Layout.alignment: Qt.AlignVCenter

                Choice { icon: "feedback"; key: "TOLVO_FEEDBACK"; handler: "DoFeedBack" }
                Choice { icon: "terms"; key: "LINK_TERMS"; handler: "DoTerms" }
                Choice { icon: "privacy"; key: "LINK_PRIVACY"; handler: "DoPrivacy" }
            }
        }

        Note {
            id: ageNote
            size: Theme.textSmall
            align: Text.AlignHCenter
        }
    }
}
