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
        rowSpacing: Theme.gap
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
    component Note: Label {
        Layout.fillWidth: true
        size: Theme.textNote
        color: Theme.inkSoft
    }
    component Links: RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.gapLarge
    }
    component Policies: Links {
        LinkButton { key: "TOLVO_TERMS"; handler: "DoTerms" }
        LinkButton { key: "TOLVO_PRIVACY"; handler: "DoPrivacy" }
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
        titleKey: page?.titleKey ?? "TOLVO_TERMS"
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
                SecondaryButton {
                    id: toRegister
                    Layout.fillWidth: true
                    key: "TOLVO_REGISTER_TITLE"
                    handler: "ShowRegister"
                }
                Half {
                    spacing: 0

                    SecondaryButton {
                        id: visitor
                        Layout.fillWidth: true
                        key: "TOLVO_VISITOR"
                        handler: "DoQuickLogin"
                    }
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
                Note { id: agreementNote; key: "TOLVO_AGREEMENT_NOTE" }
            }
            Half {
                Agreement { id: registerAgreement }
                Policies {}
                PrimaryButton {
                    id: register
                    Layout.fillWidth: true
                    key: "TOLVO_REGISTER"
                    handler: "DoRegister"
                }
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

            Item {
                Layout.fillWidth: true
                Layout.columnSpan: bindPage.columns
                implicitHeight: reason.implicitHeight + Theme.gapSmall

                ColumnLayout {
                    id: reason
                    width: parent.width

                    Note { id: bindLaw; key: "TOLVO_BIND_LAW" }
                    Note { id: bindAbroad; key: "TOLVO_BIND_ABROAD" }
                }
            }
            Half {
                Field { id: cardName; icon: "user"; hintKey: "TOLVO_CARD_NAME_HINT" }
                Field { id: cardNumber; icon: "card"; hintKey: "TOLVO_CARD_NUMBER_HINT" }
            }
            Half {
                PrimaryButton { id: bind; Layout.fillWidth: true; key: "TOLVO_BIND"; handler: "DoBindCard" }
                SecondaryButton { id: bindLater; Layout.fillWidth: true; key: "TOLVO_LATER"; handler: "DoClose" }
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

                SecondaryButton { Layout.fillWidth: true; icon: "terms"; key: "TOLVO_TERMS"; handler: "DoTerms" }
                SecondaryButton { Layout.fillWidth: true; icon: "privacy"; key: "TOLVO_PRIVACY"; handler: "DoPrivacy" }
            }
        }

        Note {
            id: ageNote
            size: Theme.textSmall
            align: Text.AlignHCenter
        }
    }
}
