/*
 * Runs logging in and syncing on top of the socket client. An opened socket, a wish of the player
 * or a confirmed kill notice leads to LoginWhenOpen, which either sends the login or opens the
 * socket first. OnLogin spreads the reply to the readers, and Sync then runs the chain before the
 * other modules hear of a connection. isInLogin and _isLogin together keep a second login from
 * starting, while _session cuts off a sync whose socket has closed.
 */
#include "client/net/NetworkModule.h"

#include "client/account/LoginModule.h"
#include "client/core/ClientConfig.h"
#include "client/core/DateTimeExt.h"
#include "client/core/ModMenu.h"
#include "client/core/TimerModule.h"
#include "client/menu/MainBoard.h"
#include "client/menu/StartBoard.h"
#include "client/net/DisconnectDialog.h"
#include "client/net/LoginRequest.h"
#include "framework/store/AsyncExt.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "toolkit/Log.h"
#include "toolkit/Time.h"

namespace GameClient {

using namespace Toolkit;
using Tessel::RPC::WsClient;

namespace {

// Needs a failed reply, since it reads Error unchecked. The server's own errors are shown word for
// word; a network failure other than these two brings no tip.
void ShowFailure(const RPCResp& resp) {
    if (!resp.IsNetErr)
        UI::CommonTip::Show(*resp.Error);
    else if (resp.Error == WsClient::ERR_OFFLINE)
        UI::CommonTip::Show(LocalizedUtil::t(LString::MOD_NETWORK_START_4));
    else if (resp.Error == WsClient::ERR_TIMEOUT)
        UI::CommonTip::Show(LocalizedUtil::t(LString::request_timeout));
}

// Without a token the client stays logged out, and needs only the account's number.
bool IsWholeLogin(const JObject& reply) {
    if (!reply["id"].IsNumber())
        return false;
    // {"id": 7} passes, and so does {"id": 7, "token": "t", "name": "n"}, but {"id": 7, "token":
    // "t"} fails for want of a name.
    return !reply["token"].IsValid() || (reply["token"].IsString() && reply["name"].IsString());
}

qint64 NextMidnight() {
    return DateTimeExt::GetTodayStart(Time::UnixSeconds()) + 24 * 3600;
}

} // namespace

void NetworkModule::Init(const JObject&, Callback<> cb) {
    const ClientConfig& config = *Client::Ins->Config;
    Ws.URL = config.ServerURL;
    Ws.AutoReconnect = true;
    Ws.AutoPing = true;
    Ws.WriteLog = config.Log;
    // The listeners are in place before Ready opens the socket, so the first opening already logs
    // in.
    Ws.OnConnected.Add({this, [this] { OnConnected(); }});
    Ws.OnClosed.Add({this, [this] { OnClosed(); }});
    Ws.OnServerKill.Add({this, [this](const QString& reason) { OnServerKill(reason); }});
    cb();
}

void NetworkModule::Destroy() {
    // Cleared before SwitchOff, whose closing runs OnClosed; that would otherwise still see a
    // login to end.
    _isLogin = false;
    Ws.SwitchOff();
    UI::DisconnectDialog::hadShow = false;
}

// Requests

void NetworkModule::Send(const QString& action, const std::optional<JObject>& param, OnRPCResp onDone,
                         ReqOptions options) {
    // Here onDone runs before Send returns, so a caller must have its own state ready before it
    // asks.
    if (!_isLogin) {
        if (options.block)
            UI::WaitTip::Hide();
        onDone(NotLoggedIn(action, param));
        return;
    }
    if (options.block)
        UI::WaitTip::Show(options.autoCloseWaitTip);

    // The wait tip goes before onDone runs, so that a tip raised by a follow-up request in onDone
    // is not taken down again.
    const auto onReply = [onDone, options](const RPCResp& resp) {
        if (options.block)
            UI::WaitTip::Hide();
        if (!resp.Success())
            ShowFailure(resp);
        onDone(resp);
    };
    // The reply belongs to this module and not to the asker, so the wait tip is lifted even when
    // the asker has ended meanwhile.
    Ws.Req(action, param, {this, onReply}, options.allowRetry);
}

RPCResp NetworkModule::NotLoggedIn(const QString& action, const std::optional<JObject>& param) const {
    const QString why = Ws.IsConnected() ? LString::MOD_NETWORK_START_3 : LString::MOD_NETWORK_START_4;
    return {.Req = {.ID = -1, .Action = action, .Param = param}, .Error = LocalizedUtil::t(why)};
}

// What happens to the socket

void NetworkModule::OnConnected() {
    // While the account side is still being asked nothing starts here; an answer with data reaches
    // LoginWhenOpen, which then finds the socket open.
    if (!isInLogin && !_isLogin)
        PreCheck({this, [this] { LoginWhenOpen(); }});
}

// A login under way needs no care here: the socket client fails its request before it tells of the
// closing, and OnLogin has cleared isInLogin by then.
void NetworkModule::OnClosed() {
    _session.End();
    // Queued requests wait for the next login, however long that takes; the player must not.
    if (std::exchange(_isLogin, false))
        UI::WaitTip::Hide();
    // With a token the queue is kept, because the reconnect is for the same player.
    if (!Token)
        ForgetLogin();
    EvtDisconnect.Trigger();
}

void NetworkModule::OnServerKill(const QString& reason) {
    // The socket closes right after this handler. With the token gone, OnClosed forgets the login
    // and fails the queue instead of keeping both for a reconnect.
    Token.reset();
    _toldOfFailure = false;
    UI::CommonDialog::Confirm(reason.isEmpty() ? LocalizedUtil::t(LString::KILLED_WITHOUT_REASON) : reason,
                              {this, [this] { LoginWhenOpen(); }},
                              {this, [] { UI::ModMenu::Ins->BackTo(UI::StartBoard::Group); }});
}

// Logging in and out

void NetworkModule::PreCheck(Callback<> then) {
    // Asks the account side only when there is nothing to log in with and the configuration allows
    // it. Whatever the answer, the login goes on; without data the device logs in.
    if (Token || Client::Ins->Login->LoginData || !Client::Ins->Config->CanAutoLogin)
        then();
    else
        AskAccountSide(false, then);
}

void NetworkModule::LoginGame(bool autoVisitor) {
    // Reset even when a login is already under way, so that its failure is shown to the player who
    // has just asked.
    _toldOfFailure = false;
    if (isInLogin || _isLogin)
        return;
    if (Token || Client::Ins->Login->LoginData)
        LoginWhenOpen();
    else
        AskAccountSide(autoVisitor, {this, [this] { OnAccountAnswer(); }});
}

void NetworkModule::OnAccountAnswer() {
    // Unlike the path through PreCheck, a login the player asked for does not fall back to the
    // device when the account side gives no data.
    if (Client::Ins->Login->LoginData) {
        LoginWhenOpen();
    } else {
        UI::CommonTip::Show(LocalizedUtil::t(LString::MOD_NETWORK_LOGIN_4));
        EvtLoginFail.Trigger();
    }
}

void NetworkModule::AskAccountSide(bool autoVisitor, Callback<> then) {
    const auto onAnswer = [this, then](const std::optional<JObject>& data) {
        // Cleared before then() runs, because LoginWhenOpen returns at once while it is set.
        isInLogin = false;
        Client::Ins->Login->LoginData = data;
        then();
    };
    // Set before the call: if the answer came at once, setting it afterwards would leave it true
    // and block later logins.
    isInLogin = true;
    Client::Ins->Login->Login(autoVisitor, {this, onAnswer});
}

void NetworkModule::LoginWhenOpen() {
    if (isInLogin || _isLogin)
        return;
    if (Ws.IsConnected()) {
        Login();
        return;
    }
    Ws.Connect(); // its opening logs in
    // Connect switches the client off when the address is bad. No opening or closing follows in
    // that case, so the failure has to be told here.
    if (!Ws.IsOn())
        FailLogin(LocalizedUtil::t(LString::LOGIN_BAD_ADDRESS));
}

void NetworkModule::Login() {
    const LoginRequest request = LoginRequest::For(Token, Client::Ins->Login->LoginData);
    isInLogin = true;
    // ReqNow passes the queue, where requests kept from before the loss would otherwise reach the
    // server ahead of the login.
    Ws.ReqNow(request.action, request.param, {this, [this](const RPCResp& resp) { OnLogin(resp); }});
}

void NetworkModule::OnLogin(const RPCResp& resp) {
    isInLogin = false;
    if (resp.IsNetErr) {
        // The next opening logs in again. After a time-out the line still stands, so we must break it.
        if (resp.Error == WsClient::ERR_TIMEOUT) {
            Ws.Close();
            Ws.Connect();
        }
        return;
    }

    const JObject reply = resp.Ret.OptObject();
    if (!resp.Success()) {
        FailLogin(*resp.Error);
        return;
    }
    if (!IsWholeLogin(reply)) {
        FailLogin(LocalizedUtil::t(LString::LOGIN_BAD_REPLY));
        return;
    }
    // First is taken before ReConnect is set below; the other way round no login would ever count
    // as the first.
    const LoginReply login{.Reply = reply, .First = !ReConnect, .LoggedIn = reply["token"].IsValid()};
    // A reader can throw when _isLogin and Token are already set. FailLogin takes both back.
    if (!Guard([&] { SpreadReply(login); })) {
        FailLogin(LocalizedUtil::t(LString::LOGIN_BAD_REPLY));
        return;
    }

    ReConnect = true;
    _toldOfFailure = false;
    Log::Info("已登录到服务器");
    // Runs without a token too: Send then fails each SyncQuery step at once, the chain runs
    // through, and EvtConnect still fires.
    Sync();
    ScheduleResync();
}

void NetworkModule::SpreadReply(const LoginReply& login) {
    // Account data serves one login only; a later one uses the token or asks again.
    Client::Ins->Login->LoginData.reset();
    if (login.LoggedIn) {
        // Set ahead of the readers, so that a reader can already send requests.
        _isLogin = true;
        Token = login.Reply["token"].AsString();
        Client::Ins->TurnDownAdsTime();
    }
    for (const auto& reader : LoginReaders.InOrder())
        reader(login);
}

void NetworkModule::FailLogin(const QString& why) {
    Client::Ins->Login->LoginData.reset();
    // Drops the refused token as well, or each reconnect would offer it again.
    ForgetLogin();
    EvtLoginFail.Trigger();
    // A server that refuses and hangs up is asked again every second.
    if (!std::exchange(_toldOfFailure, true))
        UI::CommonDialog::Alert(LocalizedUtil::t(LString::MOD_NETWORK_LOGIN_4) + ": " + why);
}

void NetworkModule::OnLogout() {
    Client::Ins->Login->LoginData.reset();
    Ws.Close();
    // Comes after Close, which can put requests that allow a retry back into the queue. They must
    // fail too.
    ForgetLogin();
    UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
}

void NetworkModule::ForgetLogin() {
    // Cleared before the queue fails, so that a callback which asks again is turned away by Send
    // and does not fill the queue anew.
    _isLogin = false;
    Token.reset();
    // The next login may be another account's.
    Ws.FailQueued();
}

// Keeping the daily features up to date

void NetworkModule::SyncAll(Callback<> onDone) {
    const auto run = [this](const SyncStep& step, std::function<void()> next) {
        // Shared by the copies of the callback, so that the first answer through any of them
        // counts.
        const auto answered = std::make_shared<bool>(false);
        const Callback<bool> done{_session, [this, next, answered, name = step.Name](bool success) {
                                      if (std::exchange(*answered, true)) {
                                          Log::Warning("The sync step {0} answered again", name);
                                          return;
                                      }
                                      if (!success)
                                          Log::Info("The sync step {0} failed", name);
                                      // The query that the line breaks under fails just before the session
                                      // ends.
                                      if (Ws.IsConnected())
                                          next();
                                  }};
        // A step that throws counts as failed. Had it answered before throwing, this second answer
        // is dropped and next() does not run twice.
        if (!Guard([&] { step.Run(done); }, "Sync step"))
            done(false);
    };
    AsyncExt::ForEachAsync(SyncChain.InOrder(), run, onDone);
}

SyncStep NetworkModule::SyncQuery(Owner owner, const QString& action, std::optional<JObject> param,
                                  std::function<void(const JToken& reply)> take) {
    const auto run = [this, action, param, take](Callback<bool> done) {
        // No retry is wanted: a lost line ends this run, and the next login asks everything
        // afresh.
        Send(action, param,
             {this,
              [action, take, done](const RPCResp& resp) {
                  if (!resp.Success()) {
                      done(false);
                      return;
                  }
                  try {
                      take(resp.Ret);
                  } catch (const std::exception& error) {
                      Log::Warning("The reply to {0} cannot be read: {1}", action,
                                   QString::fromUtf8(error.what()));
                      UI::CommonTip::Show(LocalizedUtil::t(LString::SYNC_BAD_REPLY));
                      done(false);
                      return;
                  }
                  // Stands outside the try, so that an exception from the steps that follow is not
                  // reported as an unreadable reply.
                  done(true);
              }},
             {.block = true, .allowRetry = false});
    };
    return {.Name = action, .Run = {std::move(owner), run}};
}

void NetworkModule::Sync() {
    SyncAll({this, [this] {
                 EvtConnect.Trigger();
                 UI::DisconnectDialog::HideByConnected();
                 for (const auto& step : OnSynced.InOrder())
                     step();
             }});
}

void NetworkModule::ScheduleResync() {
    _nextResync = NextMidnight();
    Client::Ins->Timer->AddTimer(_nextResync, {this, [this] { OnMidnight(); }});
}

void NetworkModule::OnMidnight() {
    // No timer is set in this case, because the next successful login schedules one.
    if (!_isLogin)
        return;
    Sync();
    // Two logins on one day can leave two timers for the same midnight. The first to fire moves
    // _nextResync a day on; the second finds it equal to NextMidnight() and adds no further timer.
    if (_nextResync < NextMidnight())
        ScheduleResync();
}

} // namespace GameClient
