#pragma once

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "client/core/JoinPoint.h"
#include "client/net/rpc/WsClient.h"

namespace GameClient {

using Tessel::RPC::OnRPCResp;
using Tessel::RPC::RPCReq;
using Tessel::RPC::RPCResp;

/// How a request differs from the usual one: `{.block = false}`.
struct ReqOptions {
    /// Show the wait tip until the reply comes.
    bool block = true;
    /// Send it again when the network fails. Only for actions that do no harm when they arrive twice.
    bool allowRetry = false;
    /// Lift the wait tip after three seconds, even without a reply.
    bool autoCloseWaitTip = true;
};

/// A login reply as the modules read it.
struct LoginReply {
    JObject Reply;
    /// The first successful login of this run; the later ones are reconnects.
    bool First = false;
    /// It carried a token, so requests can be sent. Without one the player stays logged out, but what the
    /// reply says of a desk is still taken up.
    bool LoggedIn = false;
};

/// One query that brings a daily feature up to date. `Run` calls its callback with its success; the chain
/// goes on at the first answer and ignores any later one.
struct SyncStep {
    /// For the log.
    QString Name;
    Toolkit::Callback<Toolkit::Callback<bool>> Run;

    explicit operator bool() const { return bool(Run); }
};

/// The player's connection to the game server. It logs in whenever the socket opens, hands the reply to
/// the other modules, and carries every request. To the rest of the client, connected means logged in
/// and synced.
class NetworkModule : public BaseModule {
public:
    /// Logged in and synced: after every login, and again at each midnight of UTC+8.
    static inline const ClientEvent EvtConnect;
    /// The socket closed or failed to open.
    static inline const ClientEvent EvtDisconnect;
    /// A login has failed, the player has been told why, and none follows by itself.
    static inline const ClientEvent EvtLoginFail;

    void Init(const JObject& db, Toolkit::Callback<> cb) override;
    void Ready() override { Ws.Connect(); }
    void Destroy() override;

    /// Sends an action to the server. `onDone` gets the reply once; a failure has been shown as a
    /// tip by then. While not logged in nothing is sent, and `onDone` gets a failure at once, without a tip.
    ///
    ///     Req("User.GetUserInfo", {{"id", id}}, {this, [this](const RPCResp& resp) { … }});
    ///     Req("User.UploadLocal", {{"local", place}}, {}, {.block = false});
    void Req(const QString& action, const JObject& param, OnRPCResp onDone = {}, ReqOptions options = {}) {
        Send(action, param, std::move(onDone), options);
    }
    /// An action without parameters.
    void Req(const QString& action, std::nullopt_t = std::nullopt, OnRPCResp onDone = {},
             ReqOptions options = {}) {
        Send(action, std::nullopt, std::move(onDone), options);
    }

    bool IsLogin() const { return _isLogin; }
    /// A login that the player asked for. It ends in `EvtConnect` or `EvtLoginFail`.
    void LoginGame(bool autoVisitor);
    /// Forgets the login, closes the socket and goes back to the main menu.
    void OnLogout();

    /// Runs the steps of `SyncChain` one after another, whether they succeed or not. A lost connection ends
    /// the run without `onDone`; the next login starts another.
    void SyncAll(Toolkit::Callback<> onDone);
    /// A step of the chain that asks `action` and hands a successful reply to `take`. `take` throws when the
    /// reply cannot be read, and must then have changed nothing; the player is told, and the chain goes on.
    SyncStep SyncQuery(Toolkit::Owner owner, const QString& action, std::optional<JObject> param,
                       std::function<void(const JToken& reply)> take);

    Tessel::RPC::WsClient Ws;

    // Where the features join. The places of each are listed in docs/architecture.md.

    /// Each module's reading of a login reply, in the order in which the reply is spread. A reader that
    /// throws fails the login.
    JoinPoint<Toolkit::Callback<const LoginReply&>> LoginReaders;
    /// The queries that follow every login and every midnight.
    JoinPoint<SyncStep> SyncChain;
    /// What the modules do once connected, after the listeners of `EvtConnect`: after every login and
    /// every midnight, when the screens that a connection opens are in place.
    JoinPoint<Toolkit::Callback<>> OnSynced;
    /// Outlives the socket, so that the next one can reconnect with it.
    std::optional<QString> Token;
    /// A login has succeeded before, so the next one is a reconnect.
    bool ReConnect = false;

private:
    void Send(const QString& action, const std::optional<JObject>& param, OnRPCResp onDone,
              ReqOptions options);
    RPCResp NotLoggedIn(const QString& action, const std::optional<JObject>& param) const;

    void OnConnected();
    void OnClosed();
    void OnServerKill(const QString& reason);

    void PreCheck(Toolkit::Callback<> then);
    void AskAccountSide(bool autoVisitor, Toolkit::Callback<> then);
    void OnAccountAnswer();
    void LoginWhenOpen();
    void Login();
    void OnLogin(const RPCResp& resp);
    void SpreadReply(const LoginReply& login);
    void FailLogin(const QString& why);
    void ForgetLogin();

    /// Runs the chain, then tells that the client is connected.
    void Sync();
    void ScheduleResync();
    void OnMidnight();

    bool _isLogin = false;
    /// Waiting for the account side, or for the server's reply to a login.
    bool isInLogin = false;
    /// The player knows that logins fail, and has not asked for another since.
    bool _toldOfFailure = false;
    /// The Unix second of the latest resync that has been scheduled.
    qint64 _nextResync = 0;
    /// Ends when the socket closes.
    Toolkit::Lifetime _session{this};
};

} // namespace GameClient
