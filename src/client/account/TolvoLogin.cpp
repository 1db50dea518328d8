/*
 * Talks to the account service over HTTP and keeps the resulting session. Visitor, password and
 * registration logins share one request path, which stores the returned credentials encrypted,
 * holds the session fields in static members and hands back the data for the game server. Binding
 * a card and opening the user centre then use that session, so they need a login first. Each
 * exchange first checks that the address is private enough, and logging passes through a filter of
 * permitted fields.
 */
#include "client/account/TolvoLogin.h"

#include "client/account/QRCodeDialog.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/store/HttpManager.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/store/WebAddress.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "platform/bridge/NativeModule.h"
#include "toolkit/Log.h"

namespace GameClient {

using namespace Tessel::Http;
using Tessel::Security::PrefstoreAES;
using UI::CommonTip;
using UI::WaitTip;

namespace {

// Paths begin with a slash, so the configured address is expected to end without one.
QString Address(const QString& path) {
    return Client::Ins->Config->AccountURL + path;
}

void Trace(const QString& operation, const QString& detail) {
    if (Client::Ins->Config->Log)
        Toolkit::Log::Info("[Tolvo] {0} {1}", operation, detail);
}

/// The fields that may be logged. Any that is not named here counts as a secret.
QString PublicPart(const JObject& fields) {
    // Login fields with `username` and `pwd` come out with the username alone. Listing what may be
    // shown keeps a field added later out of the log by default.
    JObject shown;
    for (const char* name : {"appid", "device", "version", "username"}) {
        if (fields.ContainsKey(name))
            shown.Add(name, fields[name]);
    }
    return shown.ToString();
}

/// The service words its refusals in this language.
QByteArray AcceptedLanguage() {
    using namespace Tessel::Localization;
    const LanguageEnum language = Localization::Language();
    return language == LanguageEnum::zht ? "zh-TW" : LanguageName(language).toLatin1();
}

/// Every exchange carries a secret one way or the other, so none may cross a network in the clear.
bool CheckPrivateLine() {
    if (WebAddress::IsHttpsOrLoopback(Address("")))
        return true;
    CommonTip::Show(LocalizedUtil::T(LString::TOLVO_NEEDS_HTTPS));
    return false;
}

/// The reply belongs to the client: a new account must be stored even if its screen has closed.
void Post(const QString& operation, const QString& path, const JObject& fields,
          std::function<void(const QString&, const WebRequest&)> onResponse) {
    WWWForm form;
    for (const JToken& field : fields)
        form.AddField(field.Name(), field.AsString());
    const Headers headers{{"Content-Type", "application/x-www-form-urlencoded"},
                          {"Accept-Language", AcceptedLanguage()}};

    Trace(operation, PublicPart(fields));
    // The client as owner ties the callback to its lifetime, not to that of a dialog.
    HttpManager::PostRaw(Address(path), headers, form.Body(),
                         {Client::Ins, [=](const QString& error, const WebRequest& response) {
                              // Only the outcome is logged, since the reply body can contain a
                              // password and a token.
                              Trace(operation, error.isEmpty() ? "answered" : "failed: " + error);
                              onResponse(error, response);
                          }});
}

/// The data of a reply that reports success. Any other, readable or not, is explained in a tip.
std::optional<JObject> DataOf(const WebRequest& response, const QString& failureKey) {
    const JObject reply = JObject::OptParse(response.Text());
    // A missing or unreadable code becomes -1 and so counts as a refusal. Only an explicit 0 is
    // success.
    if (reply["code"].OptInt(-1) == 0)
        return reply["data"].OptObject();

    const QString reason = reply["msg"].OptString();
    CommonTip::Show(reason.isEmpty() ? LocalizedUtil::T(failureKey) : reason);
    return std::nullopt;
}

} // namespace

// Forgets the session in memory only. The stored username and password remain, so `AutoLogin` can
// use them at the next start.
void TolvoLogin::Reset() {
    AppID = OpenID = Token = {};
    isBindCard = false;
}

QString TolvoLogin::Username() {
    return PrefstoreAES::GetString(TOLVO_USERNAME);
}

QString TolvoLogin::Password() {
    return PrefstoreAES::GetString(TOLVO_PASSWORD);
}

bool TolvoLogin::UserAgree() {
    return PrefstoreAES::GetBool(TOLVO_USERAGREE);
}

// A stored username also makes `LoginModule` keep using the account service from then on.
void TolvoLogin::SetUsername(const QString& username) {
    PrefstoreAES::SetString(TOLVO_USERNAME, username);
}

void TolvoLogin::SetPassword(const QString& password) {
    PrefstoreAES::SetString(TOLVO_PASSWORD, password);
}

void TolvoLogin::SetUserAgree(bool agree) {
    PrefstoreAES::SetBool(TOLVO_USERAGREE, agree);
}

QString TolvoLogin::LoginTip() {
    return LocalizedUtil::T(LString::TOLVO_LOGIN_TIP);
}

QString TolvoLogin::TERMS_URL() {
    return Address("/ucenter/user/license.html");
}

QString TolvoLogin::PRIVACY_URL() {
    return Address("/ucenter/user/privacy.html");
}

QString TolvoLogin::FindPassword() {
    return Address("/ucenter/user/reset_password.html");
}

// Without both stored credentials the callback runs at once with nothing, and no request or tip
// appears.
void TolvoLogin::AutoLogin(OnLoginData cb) {
    if (Username().isEmpty() || Password().isEmpty())
        cb(std::nullopt);
    else
        Login(Username(), Password(), cb);
}

// Sends no credentials. Those the service returns are stored like any others, which lets
// `AutoLogin` return to the same visitor account.
void TolvoLogin::QuickLogin(OnLoginData cb) {
    WaitTip::Show();
    RequestAccount("QuickLogin", "/ucenter/user/login_with_visitor", {}, cb);
}

void TolvoLogin::Login(const QString& username, const QString& password, OnLoginData cb) {
    RequestAccount("Login", "/ucenter/user/login_with_username", {{"username", username}, {"pwd", password}},
                   cb);
}

void TolvoLogin::Register(const QString& username, const QString& password, OnLoginData cb) {
    WaitTip::Show();
    RequestAccount("Register", "/ucenter/user/register_with_username",
                   {{"username", username}, {"pwd", password}}, cb);
}

void TolvoLogin::RequestAccount(const QString& operation, const QString& path, JObject fields,
                                OnLoginData cb) {
    if (!CheckPrivateLine())
        return cb(std::nullopt);

    fields.Merge({{"appid", AppID}, {"device", NativeModule::GetDeviceID()}, {"version", TOLVO_VERSION}});
    // Numbered only after the address check, so an attempt that was never sent does not invalidate
    // one still under way. If login 4 is pending when login 5 starts, the reply to 4 yields
    // nothing and stores nothing.
    const int login = ++_latestLogin;
    Post(operation, path, fields, [login, cb](const QString& error, const WebRequest& response) {
        // A slow reply must not replace the account that the player has chosen since.
        cb(login == _latestLogin ? RequestCallback(error, response) : std::nullopt);
    });
}

// Runs before the caller's callback, as its argument is worked out first, so the account is stored
// whatever that callback does.
std::optional<JObject> TolvoLogin::RequestCallback(const QString& error, const WebRequest& response) {
    if (!error.isEmpty()) {
        CommonTip::Show(LocalizedUtil::T(LString::GAMECLIENT_TOLVOLOGIN_REQUESTCALLBACK_1));
        return std::nullopt;
    }
    const std::optional<JObject> data = DataOf(response, LString::GAMECLIENT_TOLVOLOGIN_REQUESTCALLBACK);
    if (!data)
        return std::nullopt;

    const JObject& account = *data;
    // A field that the reply leaves out keeps the value already stored.
    SetUsername(account["username"].OptString(Username()));
    SetPassword(account["password"].OptString(Password()));
    OpenID = account["open_id"].OptString();
    Token = account["token"].OptString();
    isBindCard = account["id_card"].OptBool();
    // This is the proof passed to the game server. It names the account by open ID and token, and
    // leaves out the username and password.
    return JObject{{"type", TOLVO_NAME}, {"appid", AppID}, {"openid", OpenID}, {"token", Token}};
}

void TolvoLogin::BindCard(const QString& cardName, const QString& cardID, Toolkit::Callback<bool> cb) {
    if (!CheckPrivateLine())
        return cb(false);

    WaitTip::Show();
    // The open ID is captured as the request is sent. If the player changes accounts before the
    // reply, the IDs differ and the new account's `isBindCard` stays untouched, though the
    // callback still hears the result.
    Post("BindCard", "/ucenter/user/bind_card",
         {{"cardname", cardName}, {"cardid", cardID}, {"token", Token}},
         [account = OpenID, cb](const QString& error, const WebRequest& response) {
             WaitTip::Hide();
             if (!error.isEmpty())
                 CommonTip::Show(error);
             // A failed request stops at the first test, so its body is not read and no second tip
             // follows the one above.
             const bool bound = error.isEmpty() && DataOf(response, LString::TOLVO_BIND_FAILED);
             if (account == OpenID)
                 isBindCard = bound;
             cb(bound);
         });
}

void TolvoLogin::OpenUserCenter() {
    if (!CheckPrivateLine())
        return;

    const QString page = Address("/user/my.html");
    const JObject data{{"appid", AppID},         {"device", NativeModule::GetDeviceID()},
                       {"openid", OpenID},       {"token", Token},
                       {"username", Username()}, {"redirect", false}};
    // The page is logged without its query, which carries the token.
    Trace("OpenUserCenter", page + ' ' + PublicPart(data));

    // The JSON contains quotes, braces and possibly ampersands, so it is encoded to travel as one
    // query value. An opening brace, for instance, becomes %7B.
    const QString address = page + "?data=" + QUrl::toPercentEncoding(data.ToString());
    if (Client::Ins->Config->TVMode)
        UI::QRCodeDialog::Show(address);
    else
        WebAddress::Open(address);
}

} // namespace GameClient
