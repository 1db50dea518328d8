#include "client/net/NetworkModule.h"

#include "client/core/ClientConfig.h"
#include "framework/store/AsyncExt.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/dialogs/WaitTip.h"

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

} // namespace

void NetworkModule::Init(const JObject&, Callback<> cb) {
    const ClientConfig& config = *Client::Ins->Config;
    Ws.URL = config.ServerURL;
    Ws.AutoReconnect = true;
    Ws.AutoPing = true;
    Ws.WriteLog = config.Log;
    Ws.OnClosed.Add({this, [this] { OnClosed(); }});
    cb();
}

void NetworkModule::Destroy() {
    _isLogin = false;
    Ws.SwitchOff();
}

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

void NetworkModule::OnClosed() {
    _isLogin = false;
    EvtDisconnect.Trigger();
}

void NetworkModule::LoginGame(bool) {
    Ws.Connect();
}

void NetworkModule::OnLogout() {
    Token.reset();
    Ws.Close();
}

void NetworkModule::SyncAll(Callback<> onDone) {
    AsyncExt::ForEachAsync(
        SyncChain,
        [this](const SyncStep& step, std::function<void()> next) {
            step({this, [next](bool) { next(); }});
        },
        onDone);
}

} // namespace GameClient
