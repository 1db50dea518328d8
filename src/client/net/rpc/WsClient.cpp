/*
 * Drives one WebSocket from the frame loop. The socket's notices are only queued; Update works
 * through them in order, then sees to the heartbeat and to overdue requests. Requests wait in
 * reqQueue and move to sendingReq one at a time, except those sent with ReqNow. A reply or a
 * failure of a sent request ends in Finish, which queues it again or delivers it and then sends
 * the next. Whatever belongs to one socket is owned by _connection, which ends when that socket is
 * dropped.
 */
#include "client/net/rpc/WsClient.h"

#include "client/net/rpc/TrafficLog.h"
#include "framework/store/WebAddress.h"
#include "framework/text/Localization.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Time.h"
#include "toolkit/WebSocket.h"

namespace Tessel::RPC {

using namespace Toolkit;
using TrafficLog::From;

namespace {

qint64 NowMillis() {
    return qint64(Time::Now() * 1000);
}

/// The stamp may be anything that the server cares to echo.
int MillisSince(double stamp) {
    // A stamp ahead of our clock gives -1, and a far too old one stops at the largest int instead
    // of overflowing.
    return int(std::clamp<double>(double(NowMillis()) - stamp, -1, std::numeric_limits<int>::max()));
}

// The numbers are collected first, because failing a request erases it from the map and its
// callback may add another.
std::vector<int> NumbersOf(const std::map<int, RPCReq>& requests, double sentBy = qInf()) {
    std::vector<int> numbers;
    for (const auto& [id, req] : requests) {
        if (req.StartTime <= sentBy)
            numbers.push_back(id);
    }
    return numbers;
}

} // namespace

WsClient::WsClient() {
    EveryFrame({this, [this] { Update(); }});
}

WsClient::~WsClient() {
    SwitchOff();
}

// The frame step

void WsClient::Update() {
    while (!actionQueue.empty()) {
        // Taken off the queue before it runs, since the action may drop the socket, which clears
        // the queue.
        const auto action = std::move(actionQueue.front());
        actionQueue.pop_front();
        action();
    }
    if (!IsConnected())
        return;

    // Any message counts as a sign of life, not only a Pong.
    if (Time::Now() - *lastRecv >= Config.PingTimeout) {
        Log::Error("[WS] 心跳超时，连接断开");
        Close();
        Connect();
        return;
    }
    UpdateHeartbeat();
    FailOverdue();
}

void WsClient::UpdateHeartbeat() {
    if (pendingPing) {
        // While a Pong is outstanding the ping shows the time waited so far, so a stalled line
        // looks slow before it is given up. No second Ping is sent meanwhile.
        Ping = MillisSince(double(*pendingPing));
    } else if (AutoPing && (!lastPing || Time::Now() - *lastPing >= Config.PingInterval)) {
        lastPing = Time::Now();
        pendingPing = NowMillis();
        SendFrame({{"T", "Ping"}, {"P", *pendingPing}});
    }
}

void WsClient::FailOverdue() {
    // With a limit of 10 seconds, at time 25 the requests sent at 15 or earlier fail.
    for (const int id : NumbersOf(sendingReq, Time::Now() - Config.ReqTimeout))
        Fail(id, ERR_TIMEOUT);
}

// Opening and closing

void WsClient::Connect() {
    // A socket that is still opening counts too, so calling this repeatedly does no harm.
    if (socket)
        return;
    _reconnect.End();

    const QUrl url(URL, QUrl::StrictMode);
    if (!URL.startsWith("ws://", Qt::CaseInsensitive) || !url.isValid() || url.host().isEmpty()) {
        Log::Error("[WS] URL错误:{0}", URL);
        // Trying again cannot mend an address, so the client goes off, which the caller can tell
        // from IsOn().
        SwitchOff();
        return;
    }
    ++connTry;
    _on = true;
    OpenSocket(url);
}

void WsClient::OpenSocket(const QUrl& url) {
    // The notices do nothing but queue, so that the socket is destroyed from the frame step and
    // not from inside its own notice.
    const WebSocket::Notices notices{
        .opened = {_connection, [this] { actionQueue.push_back([this] { OnOpened(); }); }},
        .message = {_connection,
                    [this](const QString& text) {
                        actionQueue.push_back([this, text] { OnMessage(text); });
                    }},
        .closed = {_connection, [this] { actionQueue.push_back([this] { OnLost(); }); }},
    };
    // A proxy would take a loopback address for its own machine.
    const auto proxy = Http::WebAddress::IsLoopback(url) ? WebSocket::Proxy::None : WebSocket::Proxy::System;
    // A login that names no language is still answered, and a new player named, in the game's.
    using Tessel::Localization::LanguageEnum;
    const LanguageEnum game = Tessel::Localization::Localization::Language();
    const QString language = game == LanguageEnum::zht ? "zh-Hant" : LanguageName(game);
    socket = std::make_unique<WebSocket>(url, proxy, notices, language);

    // A peer may accept the connection and then never finish the handshake.
    Delay(Config.PingTimeout, {_connection, [this] {
                                   if (!IsConnected())
                                       OnLost();
                               }});
}

void WsClient::OnOpened() {
    LogState("[WS] 已连接到服务器");
    connTry = 0;
    // Set before OnConnected fires, because a listener sends its login from there and needs the
    // line to count as open.
    lastRecv = Time::Now();
    Ping = 0;
    // The queue waits for the first reply, so that a listener can log in ahead of it.
    OnConnected.FireGuarded();
}

void WsClient::OnLost() {
    // Scheduled first, so that a listener who closes or connects has the last word.
    if (AutoReconnect) {
        // With a ReconTry of 3, failed attempts 1 and 2 wait ReconInterval, and from the third on
        // ReconInterval2. An opening starts the count again.
        const int delay = connTry < Config.ReconTry ? Config.ReconInterval : Config.ReconInterval2;
        Delay(delay, {_reconnect, [this] { Connect(); }});
    }
    DropSocket();
}

void WsClient::Close() {
    // Also cancels a reconnect that is waiting while there is no socket, so nothing reopens the
    // line by itself.
    _reconnect.End();
    if (socket)
        DropSocket();
}

void WsClient::SwitchOff() {
    // Cleared before Close, so that listeners of OnClosed already find the client off.
    _on = false;
    connTry = 0;
    Close();
}

void WsClient::DropSocket() {
    // What this socket still had to say must not be taken for its successor's.
    _connection.End();
    actionQueue.clear();
    socket.reset();

    // Asked before the state below is cleared, to tell a lost line from one that never opened.
    LogState(IsConnected() ? "[WS] 连接已断开" : "[WS] 连接失败");
    // Must come before the requests fail: Finish calls CheckToSend, which would otherwise send on
    // the socket just destroyed.
    lastPing = lastRecv = std::nullopt;
    pendingPing.reset();
    Ping = -1;

    for (const int id : NumbersOf(sendingReq))
        Fail(id, ERR_OFFLINE);
    // Fired last, so that listeners find the requests in flight already settled.
    OnClosed.FireGuarded();
}

void WsClient::LogState(const QString& line) const {
    if (WriteLog)
        Log::Info("{0}", line);
}

// Our requests

void WsClient::Req(const QString& action, const std::optional<JObject>& param, OnRPCResp cb,
                   bool allowRetry) {
    // A copy, because the caller may go on changing its object while the request waits.
    const auto snapshot = param ? std::optional(param->Copy()) : std::nullopt;
    reqQueue.push_back({++nowReqID, action, snapshot, std::move(cb), allowRetry});
    CheckToSend();
}

void WsClient::Push(const QString& action, const std::optional<JObject>& param) {
    reqQueue.push_back({++nowReqID, action, param});
    CheckToSend();
}

void WsClient::ReqNow(const QString& action, const std::optional<JObject>& param, OnRPCResp cb) {
    Send({++nowReqID, action, param, std::move(cb)});
}

void WsClient::PushNow(const QString& action, const std::optional<JObject>& param) {
    Send({++nowReqID, action, param});
}

void WsClient::FailQueued() {
    // The queue is emptied first, so requests that a callback adds are not failed in this round.
    // Waiting pushes are dropped without a word, having no one to tell.
    for (const RPCReq& req : std::exchange(reqQueue, {})) {
        if (req.NeedResp())
            Deliver({.Req = req, .Error = ERR_OFFLINE, .IsNetErr = true});
    }
}

void WsClient::CheckToSend() {
    // Pushes do not enter sendingReq and so hold nothing up. Of push, request A, request B, the
    // first two leave at once and B waits until A is settled.
    while (IsConnected() && sendingReq.empty() && !reqQueue.empty()) {
        RPCReq next = std::move(reqQueue.front());
        reqQueue.pop_front();
        Send(std::move(next));
    }
}

void WsClient::Send(RPCReq req) {
    if (req.NeedResp()) {
        req.StartTime = Time::Now();
        ++req.SendTimes;
        // Entered before the connection is checked, because Fail looks the request up here. A push
        // is not entered, so without a line it is simply lost.
        sendingReq[req.ID] = req;
    }
    if (!IsConnected()) {
        Fail(req.ID, ERR_OFFLINE);
        Connect();
        return;
    }
    if (WriteLog && !req.NeedResp())
        TrafficLog::Push(From::Client, req);
    SendFrame(req.ToJson());
}

void WsClient::SendFrame(const JObject& frame) {
    socket->Send(frame.ToString());
}

void WsClient::Fail(int id, const QString& error) {
    // The number may be gone already, when the callback of an earlier failure in the same round
    // has settled it.
    if (const auto waiting = sendingReq.find(id); waiting != sendingReq.end())
        Finish({.Req = waiting->second, .Error = error, .IsNetErr = true});
}

void WsClient::Finish(RPCResp resp) {
    RPCReq& req = resp.Req;
    // resp holds its own copy of the request, so it outlives the erased entry.
    sendingReq.erase(req.ID);
    if (WriteLog)
        TrafficLog::Reply(From::Client, resp);

    // With a ReqMaxRetry of 3 a request is sent three times at most, and the third failure is
    // delivered. It returns to the front, ahead of requests made later.
    if (resp.IsNetErr && req.AllowRetry && req.SendTimes < Config.ReqMaxRetry) {
        req.StartTime = 0;
        reqQueue.push_front(std::move(req));
    } else {
        Deliver(resp);
    }
    // Follows the delivery, so that a refused login can fail the queue before any of it is sent.
    CheckToSend();
}

void WsClient::Deliver(const RPCResp& resp) const {
    // Only for requests that have a callback, as OnResp is not checked. The guard keeps a throwing
    // callback from stopping the queue.
    Guard([&] { (*resp.Req.OnResp)(resp); }, "RPC回调发生异常");
}

// What the server sends

void WsClient::OnMessage(const QString& text) {
    lastRecv = Time::Now();
    const std::optional<JObject> frame = JToken::OptParse(text).GetObject();
    if (!frame) {
        TrafficLog::Unreadable(text);
        return;
    }
    try {
        OnFrame(*frame);
    } catch (const std::exception& error) {
        TrafficLog::Malformed(*frame, error);
    }
}

void WsClient::OnFrame(const JObject& frame) {
    const QString type = frame["T"].AsString();
    if (type != "Pong")
        TrafficLog::Received(frame);

    // A frame of any other type is logged and otherwise ignored.
    if (type == "Ping")
        OnPing(frame["P"]);
    else if (type == "Pong")
        OnPong(frame["P"]);
    else if (type == "Resp")
        OnReply(frame);
    else if (type == "Req" || type == "Push")
        OnCall(RPCReq::FromJson(frame), type == "Req");
    else if (type == "Kill")
        OnKill(frame["R"].GetString().value_or(QString()));
}

void WsClient::OnPing(const JToken& stamp) {
    JObject pong{{"T", "Pong"}};
    // The stamp goes back untouched, whatever its kind.
    if (!stamp.IsNone())
        pong["P"] = stamp;
    SendFrame(pong);
}

void WsClient::OnPong(const JToken& stamp) {
    pendingPing.reset();
    Ping = MillisSince(stamp.AsDouble());
}

void WsClient::OnReply(const JObject& frame) {
    const int id = frame["ID"].AsInt();
    // A reply that arrives after its request timed out is not found any more and is only logged.
    if (const auto waiting = sendingReq.find(id); waiting != sendingReq.end())
        Finish(RPCResp::FromJson(waiting->second, frame));
    else
        Log::Error("收到未知请求ID {0} 的回复", id);
}

void WsClient::OnCall(RPCReq req, bool needsAnswer) {
    if (needsAnswer) {
        // The number means something only on the connection that asked.
        req.OnResp = OnRPCResp(_connection, [this](const RPCResp& answer) {
            if (WriteLog)
                TrafficLog::Reply(From::Server, answer);
            SendFrame(answer.ToJson());
        });
    } else if (WriteLog) {
        TrafficLog::Push(From::Server, req);
    }

    // An unknown push gets no answer, because RetError does nothing without OnResp.
    if (const OnRPCReq handler = Router.Get(req.Action))
        Guard([&] { handler(req); }, "RPC处理发生异常");
    else
        req.RetError("RPC请求不支持");
}

void WsClient::OnKill(const QString& reason) {
    LogState("服务器要求断开连接：" + reason);
    // Listeners run before Close, so that they can drop their login before OnClosed reaches them.
    // Close schedules no reconnect, so the line stays down until Connect is called.
    OnServerKill.FireGuarded(reason);
    Close();
}

} // namespace Tessel::RPC
