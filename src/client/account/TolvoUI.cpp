#include "client/account/TolvoUI.h"

#include "client/account/TolvoLogin.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "framework/store/QRGenerator.h"
#include "framework/store/WebAddress.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "platform/bridge/NativeModule.h"
#include "toolkit/Time.h"

namespace UI {

using namespace GameClient;
using namespace Toolkit;

static const QmlType<TolvoUI> qmlType("TolvoUI");

namespace {

const ClientConfig& Config() {
    return *Client::Ins->Config;
}

bool IsDomesticEdition() {
    return !Config().TypeName.contains("base") && !Config().TypeName.contains("google");
}

QString VersionText() {
    const QString copyright = LocalizedUtil::t(LString::TOLVO_COPYRIGHT, Time::LocalNow().date().year());
    return Format("v{0}<br><font size=\"2\">{1}</font>", Config().Version.toHtmlEscaped(),
                  copyright.toHtmlEscaped());
}

/// Shows the tip unless the check is `passed`.
bool CheckVerbatim(bool passed, const QString& tip) {
    if (!passed)
        CommonTip::Show(tip);
    return passed;
}

bool Check(bool passed, const QString& tipKey) {
    return CheckVerbatim(passed, LocalizedUtil::T(tipKey));
}

bool CheckFilledIn(const QString& username, const QString& password) {
    return Check(!username.isEmpty(), LString::UI_TOLVOUI_DOLOGIN) &&
           Check(!password.isEmpty(), LString::UI_TOLVOUI_DOLOGIN_1);
}

bool CheckNewAccount(const QString& username, const QString& password, const QString& repeat) {
    const QRegularExpression usernameForm("^[a-zA-Z0-9_]{6,16}$");
    // "=-_" is a range, which admits @ [ \ ] ^ too.
    const QRegularExpression passwordForm("^[A-Za-z0-9+=-_.,<>?]{6,16}$");
    return CheckFilledIn(username, password) && Check(!repeat.isEmpty(), LString::UI_TOLVOUI_DOREGISTER) &&
           Check(username.contains(usernameForm), LString::UI_TOLVOUI_DOREGISTER_1) &&
           Check(password.contains(passwordForm), LString::UI_TOLVOUI_DOREGISTER_2) &&
           Check(password == repeat, LString::UI_TOLVOUI_DOREGISTER_3);
}

} // namespace

void TolvoUI::Show(const QString& keruAppID, OnLoginData onLogin, TolvoUIType type) {
    TolvoLogin::SetAppID(keruAppID);
    ModMenu::Ins->Overlay({ITEM_NAME}, Lumo::Args<TolvoUI>(onLogin, type));
}

void TolvoUI::OnUIShowArgs(OnLoginData onLogin, TolvoUIType type) {
    OnLogin = onLogin;
    loginData.reset();
    uiType = type;
    _requesting = false;

    using namespace Tessel::Localization;
    const bool chinese = Localization::Language() == LanguageEnum::zh;
    SetActive(goCNs, chinese);
    SetActive(goENs, !chinese);
    SetActive(goFindPasswordButton, Config().SupportQRCode && IsDomesticEdition());
    ShowIfAny(txtTip, Config().TVMode ? TolvoLogin::LoginTip() : QString());
    txtVersion->SetText(VersionText());

    username = TolvoLogin::Username();
    password = TolvoLogin::Password();
    inpLoginUserName->SetText(username);
    inpLoginPassword->SetText(password);
    ShowUI(uiType);
}

void TolvoUI::OnUIClose() {
    std::exchange(OnLogin, {})(std::nullopt);
}

void TolvoUI::DoClose() {
    std::exchange(OnLogin, {})(loginData);
    Close();
}

// Pages

void TolvoUI::ShowUI(TolvoUIType type) {
    togLoginCheck->SetOn(TolvoLogin::UserAgree());
    togRegiserCheck->SetOn(TolvoLogin::UserAgree());
    SetActive(goLogin, type == TolvoUIType::Login);
    SetActive(goRegister, type == TolvoUIType::Register);
    SetActive(goFindPassword, type == TolvoUIType::FindPassword);
    SetActive(goBindCard, type == TolvoUIType::BindCard);
    SetActive(goAbout, type == TolvoUIType::About);
}

void TolvoUI::ShowRegister() {
    SetActive(goArgeementTip, IsDomesticEdition());
    ShowUI(TolvoUIType::Register);
}

void TolvoUI::ShowFindPassword() {
    imgQRCode->SetSprite(Tessel::QR::QRGenerator::EncodeString(TolvoLogin::FindPassword()));
    ShowUI(TolvoUIType::FindPassword);
}

void TolvoUI::DoFindPassword() {
    if (Config().TVMode)
        ShowFindPassword();
    else
        Tessel::Http::WebAddress::Open(TolvoLogin::FindPassword());
}

void TolvoUI::DoFeedBack() {
    Client::Ins->Native->OpenNativeView(Config().FeedbackURL());
}

void TolvoUI::DoTerms() {
    Client::Ins->Native->OpenNativeView(TolvoLogin::TERMS_URL());
}

void TolvoUI::DoPrivacy() {
    Client::Ins->Native->OpenNativeView(TolvoLogin::PRIVACY_URL());
}

// Requests

bool TolvoUI::BeginRequest() {
    WaitTip::Show();
    return !std::exchange(_requesting, true);
}

void TolvoUI::DoQuickLogin() {
    if (BeginRequest())
        TolvoLogin::QuickLogin(AccountReply());
}

void TolvoUI::DoLogin() {
    if (!Check(togLoginCheck->IsOn(), LString::UI_TOLVOUI_DOCHECK))
        return;
    username = inpLoginUserName->Text();
    password = inpLoginPassword->Text();
    if (!CheckFilledIn(username, password))
        ShowLogin();
    else if (BeginRequest())
        TolvoLogin::Login(username, password, AccountReply());
}

void TolvoUI::DoRegister() {
    const QString newName = inpRegisterUserName->Text();
    const QString newPassword = inpRegisterPassword->Text();
    if (Check(togRegiserCheck->IsOn(), LString::UI_TOLVOUI_DOCHECK) &&
        CheckNewAccount(newName, newPassword, inpRegisterCheck->Text()) && BeginRequest())
        TolvoLogin::Register(newName, newPassword, AccountReply());
}

OnLoginData TolvoUI::AccountReply() {
    return {this, [this](const std::optional<JObject>& data) { ReqCallback(data); }};
}

void TolvoUI::ReqCallback(const std::optional<JObject>& data) {
    _requesting = false;
    WaitTip::Hide();
    TolvoLogin::SetUserAgree(true);
    if (!data)
        return;

    loginData = data;
    if (TolvoLogin::isBindCard)
        DoClose();
    else
        ShowUI(TolvoUIType::BindCard);
}

void TolvoUI::DoBindCard() {
    const QString name = inpCardName->Text();
    const QString number = inpCardID->Text();
    // Only a Chinese identity card can be bound, so these tips are not translated.
    const bool wellFormed = CheckVerbatim(!name.isEmpty(), "请输入姓名") &&
                            CheckVerbatim(name.contains(regName), "您输入的姓名不正确") &&
                            CheckVerbatim(!number.isEmpty(), "请输入身份证号") &&
                            CheckVerbatim(number.contains(regCard), "您输入的身份证号不正确");
    if (wellFormed && BeginRequest())
        TolvoLogin::BindCard(name, number, {this, [this](bool bound) { OnBindReply(bound); }});
}

void TolvoUI::OnBindReply(bool bound) {
    _requesting = false;
    WaitTip::Hide();
    if (!bound)
        return;
    CommonTip::Show(LocalizedUtil::T(LString::TOLVO_BIND_DONE));
    DoClose();
}

} // namespace UI
