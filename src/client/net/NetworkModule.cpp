#include "client/net/NetworkModule.h"

#include "client/account/LoginModule.h"
#include "client/core/ClientConfig.h"
#include "client/core/DateTimeExt.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/core/TimerModule.h"
#include "client/menu/GuideBtnShow.h"
#include "client/menu/MainBoard.h"
#include "client/menu/StartBoard.h"
#include "client/net/DisconnectDialog.h"
#include "client/net/LoginRequest.h"
#include "framework/store/AsyncExt.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/Black.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "online/model/RankService.h"
#include "online/screens/OnlineSelectBoard.h"
#include "shop/model/VipModule.h"
#include "social/model/PlayerModule.h"
#include "table/screens/GameBoard.h"
#include "toolkit/Log.h"
#include "toolkit/Time.h"

namespace GameClient {

using namespace Toolkit;
using Tessel::RPC::WsClient;

namespace {

void ShowFailure(const RPCResp& resp) {
    if (!resp.IsNetErr)
        UI::CommonTip::Show(*resp.Error);
    else if (resp.Error == WsClient::ERR_OFFLINE)
        UI::CommonTip::Show(LocalizedUtil::t(LString::MOD_NETWORK_START_4));
    else if (resp.Error == WsClient::ERR_TIMEOUT)
        UI::CommonTip::Show(LocalizedUtil::t(LString::request_timeout));
}

bool IsWholeLogin(const JObject& reply) {
    return reply["token"].IsString() && reply["id"].IsNumber() && reply["name"].IsString();
}

void TellOfChatBan(qint64 until) {
    if (Time::UnixSeconds() >= until)
        return;
    const QString date = DateTimeExt::ToDateTime(until).toString("yyyy/MM/dd");
    UI::CommonDialog::Alert(LocalizedUtil::t(LString::NetworkModule_OnLogin_forbidSpeak, date));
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
    Ws.OnConnected.Add({this, [this] { OnConnected(); }});
    Ws.OnClosed.Add({this, [this] { OnClosed(); }});
    Ws.OnServerKill.Add({this, [this](const QString& reason) { OnServerKill(reason); }});
    cb();
}

void NetworkModule::Destroy() {
    _isLogin = false;
    Ws.SwitchOff();
    UI::DisconnectDialog::hadShow = false;
}

// Requests

void NetworkModule::Send(const QString& action, const std::optional<JObject>& param, OnRPCResp onDone,
                         ReqOptions options) {
    if (!_isLogin) {
        if (options.block)
            UI::WaitTip::Hide();
        onDone(NotLoggedIn(action, param));
        return;
    }
    if (options.block)
        UI::WaitTip::Show(options.autoCloseWaitTip);

    const auto onReply = [onDone, options](const RPCResp& resp) {
        if (options.block)
            UI::WaitTip::Hide();
        if (!resp.Success())
            ShowFailure(resp);
        onDone(resp);
    };
    Ws.Req(action, param, {this, onReply}, options.allowRetry);
}

RPCResp NetworkModule::NotLoggedIn(const QString& action, const std::optional<JObject>& param) const {
    const QString why = Ws.IsConnected() ? LString::MOD_NETWORK_START_3 : LString::MOD_NETWORK_START_4;
    return {.Req = {.ID = -1, .Action = action, .Param = param}, .Error = LocalizedUtil::t(why)};
}

// What happens to the socket

void NetworkModule::OnConnected() {
    if (!isInLogin && !_isLogin)
        PreCheck({this, [this] { LoginWhenOpen(); }});
}

void NetworkModule::OnClosed() {
    _session.End();
    // Queued requests wait for the next login, however long that takes; the player must not.
    if (std::exchange(_isLogin, false))
        UI::WaitTip::Hide();
    if (!Token)
        ForgetLogin();
    EvtDisconnect.Trigger();
}

void NetworkModule::OnServerKill(const QString& reason) {
    Token.reset();
    _toldOfFailure = false;
    UI::CommonDialog::Confirm(reason.isEmpty() ? LocalizedUtil::t(LString::KILLED_WITHOUT_REASON) : reason,
                              {this, [this] { LoginWhenOpen(); }},
                              {this, [] { UI::ModMenu::Ins->BackTo(UI::StartBoard::Group); }});
}

// Logging in and out

void NetworkModule::PreCheck(Callback<> then) {
    if (Token || Client::Ins->Login->LoginData || !Client::Ins->Config->CanAutoLogin)
        then();
    else
        AskAccountSide(false, then);
}

void NetworkModule::LoginGame(bool autoVisitor) {
    _toldOfFailure = false;
    if (isInLogin || _isLogin)
        return;
    if (Token || Client::Ins->Login->LoginData)
        LoginWhenOpen();
    else
        AskAccountSide(autoVisitor, {this, [this] { OnAccountAnswer(); }});
}

void NetworkModule::OnAccountAnswer() {
    if (Client::Ins->Login->LoginData) {
        LoginWhenOpen();
    } else {
        UI::CommonTip::Show(LocalizedUtil::t(LString::MOD_NETWORK_LOGIN_4));
        EvtLoginFail.Trigger();
    }
}

void NetworkModule::AskAccountSide(bool autoVisitor, Callback<> then) {
    const auto onAnswer = [this, then](const std::optional<JObject>& data) {
        isInLogin = false;
        Client::Ins->Login->LoginData = data;
        then();
    };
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
    if (!Ws.IsOn())
        FailLogin(LocalizedUtil::t(LString::LOGIN_BAD_ADDRESS));
}

void NetworkModule::Login() {
    const LoginRequest request = LoginRequest::For(Token, Client::Ins->Login->LoginData);
    isInLogin = true;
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
    if (!resp.Success())
        FailLogin(*resp.Error);
    else if (!IsWholeLogin(reply) || !Guard([&] { SpreadReply(reply); }))
        FailLogin(LocalizedUtil::t(LString::LOGIN_BAD_REPLY));
    else
        OnLoggedIn(reply);
}

void NetworkModule::SpreadReply(const JObject& reply) {
    Client& client = *Client::Ins;
    _isLogin = true;
    Token = reply["token"].AsString();
    client.Login->LoginData.reset();

    client.TurnDownAdsTime();
    UI::Services::Rank->SetSeason(reply["lastSeason"].OptInt(), reply["curSeason"].OptInt());
    client.VIP->InitInfo(reply);
    client.Player->ApplyLogin(reply);
}

void NetworkModule::OnLoggedIn(const JObject& reply) {
    const bool first = !std::exchange(ReConnect, true);
    _toldOfFailure = false;

    PlayerModule& player = *Client::Ins->Player;
    player.LoginOut = false;
    player.IsFirstLog = first;
    player.IsDeskValid = reply["desk"].IsValid();
    if (Client::Ins->Config->TVMode && UI::GuideBtnShow::Ins)
        UI::GuideBtnShow::Ins->Check();
    Log::Info("已登录到服务器");

    // A table that is open goes on at once. The first login opens one only after the sync, or the main
    // menu, which opens when connected, would cover it; so is the chat ban told.
    const bool hasDesk = player.IsDeskValid;
    if (!first)
        TakeUpDesk(hasDesk, first);
    const qint64 bannedUntil = first ? reply["forbidSpeak"].OptLong() : 0;
    Sync({this, [this, bannedUntil, hasDesk, first] {
              TellOfChatBan(bannedUntil);
              if (first)
                  TakeUpDesk(hasDesk, first);
          }});
    ScheduleResync();
}

void NetworkModule::TakeUpDesk(bool hasDesk, bool first) {
    UI::GameBoard* table = UI::GameBoard::Ins;
    const bool atDesk = table && table->gameInfo && table->gameInfo->Mode == Game::GameMode::OnlinePvp;
    if (!hasDesk) {
        // The game that the table shows is over or gone on the server.
        if (atDesk)
            UI::OnlineSelectBoard::BackToLobby();
        return;
    }
    if (first) {
        OpenResumedDesk();
    } else if (atDesk) {
        table->ResumeDesk();
    } else {
        // Nobody looks at the desk any more, so the seat is given up.
        Ws.Req("Desk.Leave", JObject(), {}, false);
        UI::CommonTip::Show(LocalizedUtil::t(LString::MOD_NETWORK_LOGIN_3));
    }
}

void NetworkModule::OpenResumedDesk() {
    Req("Desk.Resume", std::nullopt,
        {_session, [](const RPCResp& resp) {
             if (!resp.Success())
                 return;
             std::optional<Game::DeskInfo> desk;
             try {
                 desk.emplace(resp.Ret.AsObject());
             } catch (const std::exception& error) {
                 Log::Error("The resumed desk cannot be read: {0}", QString::fromUtf8(error.what()));
                 return;
             }
             UI::Black::FadeOutIn(1, {Client::Ins, [desk = *desk] {
                                          if (UI::MainBoard::Group)
                                              UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
                                          UI::GameBoard::Show(Game::GameInfo::OnlinePvp(desk.mode), desk,
                                                              std::nullopt);
                                      }});
         }});
}

void NetworkModule::FailLogin(const QString& why) {
    Client::Ins->Login->LoginData.reset();
    ForgetLogin();
    EvtLoginFail.Trigger();
    // A server that refuses and hangs up is asked again every second.
    if (!std::exchange(_toldOfFailure, true))
        UI::CommonDialog::Alert(LocalizedUtil::t(LString::MOD_NETWORK_LOGIN_4) + ": " + why);
}

void NetworkModule::OnLogout() {
    Client::Ins->Login->LoginData.reset();
    Ws.Close();
    ForgetLogin();
    UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
}

void NetworkModule::ForgetLogin() {
    _isLogin = false;
    Token.reset();
    // The next login may be another account's.
    Ws.FailQueued();
}

// Keeping the daily features up to date

void NetworkModule::SyncAll(Callback<> onDone) {
    const auto run = [this](const SyncStep& step, std::function<void()> next) {
        // The query that the line breaks under fails just before the session ends.
        step({_session, [this, next](bool) {
                  if (Ws.IsConnected())
                      next();
              }});
    };
    AsyncExt::ForEachAsync(SyncChain, run, onDone);
}

void NetworkModule::Sync(Callback<> then) {
    SyncAll({this, [then] {
                 EvtConnect.Trigger();
                 UI::DisconnectDialog::HideByConnected();
                 then();
             }});
}

void NetworkModule::ScheduleResync() {
    _nextResync = NextMidnight();
    Client::Ins->Timer->AddTimer(_nextResync, {this, [this] { OnMidnight(); }});
}

void NetworkModule::OnMidnight() {
    if (!_isLogin)
        return;
    Sync();
    if (_nextResync < NextMidnight())
        ScheduleResync();
}

} // namespace GameClient
