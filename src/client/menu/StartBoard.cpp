/*
 * Drives the start screen: showing it fills in the version, hides the feedback button and goes
 * straight to the login unless the player has logged out. ToMainBoard gives ConnectDialog a
 * callback that goes back to this screen's group and then opens the main menu. A failed login
 * reveals the feedback button instead, and the login button takes the same path again.
 */
#include "client/menu/StartBoard.h"

#include "client/account/TolvoLogin.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "client/net/ConnectDialog.h"
#include "client/net/NetworkModule.h"
#include "framework/text/Localization.h"
#include "platform/bridge/NativeModule.h"
#include "social/model/PlayerModule.h"

namespace UI {

using namespace Tessel::Localization;
using namespace GameClient;

static const Toolkit::QmlType<StartBoard> qmlType("StartBoard");

QString StartBoard::TermsOfServiceURL() {
    return TolvoLogin::TERMS_URL();
}

QString StartBoard::PrivacyPolicyURL() {
    return TolvoLogin::PRIVACY_URL();
}

void StartBoard::Show() {
    ModMenu::Ins->Cover({"UI/StartBoard"});
}

void StartBoard::ToMainBoard() {
    // Owned by ModMenu rather than by a screen, since this method is static and has no instance to
    // bind to.
    ConnectDialog::Show({ModMenu::Ins, [] {
                             ModMenu::Ins->BackTo(Group);
                             MainBoard::Show();
                         }});
}

void StartBoard::OnUIShow() {
    // Set before the login below can end, because the callback in ToMainBoard goes back to this
    // group.
    Group = OwnGroup();
    txtVersion->SetText("v" + Client::Ins->Config->Version);
    txtInfoCN->setVisible(Localization::Language() == LanguageEnum::zh);
    goFeebackBtn->setVisible(false);
    NetworkModule::EvtLoginFail.Register({this, [this] { LoginFail(); }});

    // Last, because a login may end before the call returns.
    if (!Client::Ins->Player->LoginOut)
        ToMainBoard();
    ModMenu::Ins->HideBanner();
}

void StartBoard::OnUIResume(bool) {
    ModMenu::Ins->HideBanner();
}

void StartBoard::LoginFail() {
    goFeebackBtn->setVisible(true);
}

void StartBoard::OnLoginClick() {
    ToMainBoard();
}

void StartBoard::OnFeedbackClick() {
    Client::Ins->Native->OpenNativeView(Client::Ins->Config->FeedbackURL());
}

void StartBoard::OnTermsOfServiceClick() {
    Client::Ins->Native->OpenNativeView(TermsOfServiceURL());
}

void StartBoard::OnPrivacyPolicyClick() {
    Client::Ins->Native->OpenNativeView(PrivacyPolicyURL());
}

} // namespace UI
