#pragma once

#include "client/net/rpc/RPCResp.h"
#include "client/net/rpc/RPCRouter.h"
#include "toolkit/Signal.h"

#include <deque>

namespace Toolkit {
class WebSocket;
}

namespace Tessel::RPC {

/// The one connection to the game server: JSON requests, replies and pushes over a WebSocket. It sends
/// one request at a time, keeps the line alive and reopens it when it breaks. It knows nothing of logins.
/// Replies, server calls and events all arrive in the frame step.
class WsClient : public Toolkit::Owning {
public:
    /// Times are in seconds.
    struct WsConfig {
        int PingInterval = 2;
        /// How long a connection may stay silent, and how long it may take to open.
        int PingTimeout = 15;
        int ReqTimeout = 20;
        /// How often a request is sent at most.
        int ReqMaxRetry = 3;
        /// The delay before reconnecting, and the one after `ReconTry` attempts have failed.
        int ReconInterval = 1;
        int ReconTry = 90;
        int ReconInterval2 = 30;
    };

    static inline const QString ERR_OFFLINE = "与服务器的连接已断开";
    static inline const QString ERR_TIMEOUT = "请求超时";

    WsClient();
    ~WsClient();

    /// Switches the client on and starts opening. A `URL` that is no ws:// address switches it off instead.
    void Connect();
    /// Closes without reconnecting. Requests that were never sent stay queued.
    void Close();
    void SwitchOff();
    bool IsOn() const { return _on; }
    bool IsConnected() const { return lastRecv.has_value(); }
    /// No request waits to be sent or for its answer.
    bool IsIdle() const { return reqQueue.empty() && sendingReq.empty(); }

    /// These wait their turn in the queue, also while there is no connection.
    void Req(const QString& action, const std::optional<JObject>& param, OnRPCResp cb,
             bool allowRetry = false);
    void Push(const QString& action, const std::optional<JObject>& param);
    /// These go ahead of the queue. Without a connection they fail, and start one.
    void ReqNow(const QString& action, const std::optional<JObject>& param, OnRPCResp cb);
    void PushNow(const QString& action, const std::optional<JObject>& param);
    /// Empties the queue. Its requests get `ERR_OFFLINE`, even those that allow a retry.
    void FailQueued();

    QString URL;
    bool AutoReconnect = false;
    bool AutoPing = false;
    /// Log the traffic and the state of the connection. Errors are logged anyway.
    bool WriteLog = false;
    WsConfig Config;
    RPCRouter Router;
    /// Milliseconds that the last ping took, or has taken so far; -1 while closed.
    int Ping = -1;

    Toolkit::Signal<> OnConnected;
    /// The socket closed, or failed to open.
    Toolkit::Signal<> OnClosed;
    /// With the server's reason, if it gave one, just before the socket is closed for good.
    Toolkit::Signal<const QString&> OnServerKill;

private:
    void Update();
    void UpdateHeartbeat();
    void FailOverdue();

    void OpenSocket(const QUrl& url);
    void OnOpened();
    void OnLost();
    void DropSocket();
    void LogState(const QString& line) const;

    void CheckToSend();
    void Send(RPCReq req);
    void SendFrame(const JObject& frame);
    void Fail(int id, const QString& error);
    void Finish(RPCResp resp);
    void Deliver(const RPCResp& resp) const;

    void OnMessage(const QString& text);
    void OnFrame(const JObject& frame);
    void OnPing(const JToken& stamp);
    void OnPong(const JToken& stamp);
    void OnReply(const JObject& frame);
    void OnCall(RPCReq req, bool needsAnswer);
    void OnKill(const QString& reason);

    std::unique_ptr<Toolkit::WebSocket> socket;
    /// The notices of the current socket, waiting for the frame step.
    std::deque<std::function<void()>> actionQueue;
    std::deque<RPCReq> reqQueue;
    /// Sent and awaiting their reply, by number.
    std::map<int, RPCReq> sendingReq;
    int nowReqID = 0;
    /// Attempts since the last one that succeeded.
    int connTry = 0;
    /// Running times, in seconds; none before the first of their kind on this connection.
    std::optional<double> lastPing;
    std::optional<double> lastRecv;
    /// The stamp of the ping that awaits its pong.
    std::optional<qint64> pendingPing;

    bool _on = true;
    Toolkit::Lifetime _connection;
    Toolkit::Lifetime _reconnect;
};

} // namespace Tessel::RPC
