/*
 * Tests the socket client against a scripted server over a real local connection, with the time
 * moved by the test. Requests wait in a queue with one of them on its way at a time, while ReqNow
 * goes past the queue. Around that queue the tests cover time limits, lost lines, pings,
 * reconnecting, calls made by the server, and what the log may show. Settle is what makes checks
 * for something that must not happen meaningful, since it returns after both sides have caught up.
 */
#include "client/net/rpc/WsClient.h"

#include "support/ScriptedServer.h"
#include "support/Test.h"
#include "toolkit/WebSocket.h"

#include <QCoreApplication>
#include <QNetworkProxy>

using namespace Tessel::RPC;
using testing::ElementsAre;
using testing::IsEmpty;
using Door = Testing::ScriptedServer::Door;

namespace {

class WsClientTest : public Testing::Test {
protected:
    WsClientTest() {
        ws.URL = server.Url();
        // With both switched on, a lost line comes back and pings run without any call from the
        // test.
        ws.AutoReconnect = ws.AutoPing = true;
        ws.OnClosed.Add({this, [this] { ++closes; }});
    }
    // Members go in reverse order, so notes is destroyed before ws. Ending the owned callbacks
    // first keeps a closing socket from writing into a list that is gone.
    ~WsClientTest() override { EndOwnedWork(); }

    void Connect() {
        ws.Connect();
        WaitUntil([this] { return ws.IsConnected(); });
    }

    /// Notes "action=result" or "action!error".
    OnRPCResp Note() {
        // With this one list, a test can check the results and the order in which the callbacks
        // ran.
        return {this, [this](const RPCResp& resp) {
                    notes << resp.Req.Action + (resp.Error ? "!" + *resp.Error : "=" + resp.Ret.ToString());
                }};
    }

    /// Returns once each side has handled all that the other had sent.
    void Settle() {
        // Frames on a socket keep their order. The client answers this ping after everything sent
        // before it, and its pong arrives after everything the client sent earlier. Waiting for a
        // higher count ignores pongs from before.
        const int pongs = server.Count("Pong");
        server.Send(JObject{{"T", "Ping"}, {"P", 1}});
        WaitUntil([&] { return server.Count("Pong") > pongs; });
    }

    /// Lets time pass on a line that stays alive.
    void Idle(int seconds) {
        // Going second by second with an exchange in between keeps the connection from looking
        // silent, which one long step could do.
        for (; seconds > 0; --seconds) {
            Step(1000);
            Settle();
        }
    }

    Testing::ScriptedServer server;
    WsClient ws;
    QStringList notes;
    int closes = 0;
};

TEST_F(WsClientTest, SendsOneRequestAtATimeWithThePushesBetweenThem) {
    // As the first request stays unanswered, everything queued behind it has to wait, and only the
    // urgent one gets past.
    server.Ignore("A.First");
    server.Ignore("A.Second");
    server.Answer("A.Urgent", 0);
    Connect();
    JObject param{{"n", 1}};
    Toolkit::Lifetime closedScreen;
    ws.Req("A.First", std::nullopt, Note());
    ws.Push("A.Push", JObject());
    ws.Req("A.Second", param, {closedScreen, [](const RPCResp&) { ADD_FAILURE(); }});
    ws.Req("A.Third", std::nullopt, Note());
    ws.ReqNow("A.Urgent", std::nullopt, Note());
    // The request was queued with n = 1 and must be sent that way, so a later change to the
    // caller's object has no effect on it.
    param["n"] = 2;
    // Ending the owner silences its callback but does not withdraw the request: A.Second is still
    // sent.
    closedScreen.End();
    WaitUntil([this] { return !notes.isEmpty(); });
    Settle();
    EXPECT_THAT(server.Actions(), ElementsAre("A.First", "A.Urgent"));

    server.Reply(server.Frames("A.First")[0], "one");
    Settle();
    // A push needs no answer, so the next request follows it directly.
    EXPECT_THAT(server.Actions(), ElementsAre("A.First", "A.Urgent", "A.Push", "A.Second"));
    EXPECT_EQ(server.Frames("A.First")[0].ToString(), R"({"T":"Req","ID":1,"A":"A.First"})");
    // IDs are given when a call is made, not when it is sent: the urgent request went out second,
    // yet the push holds 2. Empty parameters are written as {}, while absent ones leave out "P".
    EXPECT_EQ(server.Frames("A.Push")[0].ToString(), R"({"T":"Push","ID":2,"A":"A.Push","P":{}})");
    EXPECT_EQ(server.Frames("A.Second")[0].ToString(), R"({"T":"Req","ID":3,"A":"A.Second","P":{"n":1}})");

    server.Reply(server.Frames("A.Second")[0]);
    WaitUntil([this] { return notes.size() == 3; });
    EXPECT_THAT(notes, ElementsAre("A.Urgent=0", "A.First=one", "A.Third!No such action"));
}

TEST_F(WsClientTest, ASlowServerGetsARetryableRequestThreeTimesAndAnyOtherOnce) {
    server.Ignore("A.Again");
    server.Ignore("A.Once");
    Connect();
    ws.Req("A.Again", std::nullopt, Note(), true);
    ws.Req("A.Once", std::nullopt, Note());
    Idle(10);
    EXPECT_EQ(server.Count("A.Again"), 1);
    // The checks stand at about 10, 30 and 50 seconds and find one, two and three sends. The
    // single step of 10 seconds stays under the 15 seconds of silence that end a connection.
    for (const int sent : {2, 3}) {
        Step(10'000);
        Idle(10);
        EXPECT_EQ(server.Count("A.Again"), sent);
    }
    EXPECT_THAT(notes, IsEmpty());
    Idle(30);
    EXPECT_THAT(notes, ElementsAre("A.Again!请求超时", "A.Once!请求超时"));
    // A.Once goes out only after the third try of A.Again has failed, because the repeated request
    // keeps its place at the head of the queue.
    EXPECT_THAT(server.Actions(), ElementsAre("A.Again", "A.Again", "A.Again", "A.Once"));
    // Each repeat carries the same ID, so an answer to any of the tries fits the request.
    EXPECT_EQ(server.Frames("A.Again")[2]["ID"].AsInt(), 1);

    // The answer comes after the request has already failed: it is logged and dropped, with no
    // second note and no closed line.
    server.Reply(server.Frames("A.Once")[0]);
    Settle();
    ExpectLoggedError("收到未知请求ID 2 的回复");
    EXPECT_EQ(notes.size(), 2);
    EXPECT_EQ(closes, 0);
}

TEST_F(WsClientTest, ADroppedLineFailsWhatWasSentAndKeepsTheRestForAfterTheNextLogin) {
    server.Ignore("A.Again");
    server.Ignore("A.Once");
    Connect();
    ws.Req("A.Again", std::nullopt, Note(), true);
    ws.Req("A.Queued", std::nullopt, Note());
    ws.ReqNow("A.Once", std::nullopt, Note());
    Settle();
    server.Drop();
    WaitUntil([this] { return closes == 1; });
    // A.Once was sent and may not be repeated, so it fails. A.Again may be repeated and A.Queued
    // was not sent yet, so both stay in the queue.
    EXPECT_THAT(notes, ElementsAre("A.Once!" + WsClient::ERR_OFFLINE));
    EXPECT_EQ(ws.Ping, -1);

    WaitUntil([this] { return ws.IsConnected(); });
    Settle();
    // The line is back, but still just the two frames from before the drop: the queue rests until
    // a login has gone ahead of it.
    EXPECT_EQ(server.Actions().size(), 2);
    server.Answer("A.Again", 1);
    ws.ReqNow("A.Login", std::nullopt, {});
    WaitUntil([this] { return notes.size() == 3; });
    EXPECT_THAT(server.Actions().sliced(2), ElementsAre("A.Login", "A.Again", "A.Queued"));
}

TEST_F(WsClientTest, ASilentServerGetsOnePingAndIsDroppedAfterFifteenSeconds) {
    Connect();
    WaitUntil([this] { return server.Count("Ping") == 1; });
    // The pong to the first ping has to be through before the server falls silent, so that the
    // wait measured below belongs to the second ping.
    Settle();
    server.answersPings = false;
    Step(2000);
    WaitUntil([this] { return server.Count("Ping") == 2; });
    Settle();

    Step(14'000);
    // While a pong is due, Ping shows the time waited so far, and no further ping is sent.
    EXPECT_GE(ws.Ping, 14'000);
    EXPECT_TRUE(ws.IsConnected());
    // This completes 15 seconds of silence. The client drops the line itself, and the third ping
    // shows that it has connected again.
    Step(1000);
    ExpectLoggedError("[WS] 心跳超时，连接断开");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(server.Count("Ping"), 2);
    WaitUntil([this] { return server.Count("Ping") == 3; });
    EXPECT_EQ(server.attempts, 2);
}

TEST_F(WsClientTest, KeepsTryingWhateverKeepsTheSocketFromOpening) {
    for (const Door door : {Door::Slammed, Door::NotWebSocket, Door::NoHandshake}) {
        server.door = door;
        // Closing at the end of a round may count too, so each round starts from zero.
        server.attempts = closes = 0;
        ws.Connect();
        // The door must stay shut until the attempt has reached it; opened earlier, it would let
        // the first try succeed.
        WaitUntil([this] { return server.attempts == 1; });
        server.door = Door::Open;
        // A server that accepts but does not answer the handshake causes no error of its own, so
        // the client has to give up by its time limit.
        if (door == Door::NoHandshake)
            Step(15'000);
        WaitUntil([this] { return ws.IsConnected(); });
        EXPECT_EQ(closes, 1);
        ws.Close();
    }
}

TEST_F(WsClientTest, ARequestThatCannotWaitFailsAtOnceAndStartsTheConnection) {
    ws.URL = "ws://127.0.0.1:1"; // nobody listens there
    ws.ReqNow("A.Login", std::nullopt, Note());
    // Checked without waiting: the failure is reported before ReqNow returns.
    EXPECT_THAT(notes, ElementsAre("A.Login!" + WsClient::ERR_OFFLINE));
    WaitUntil([this] { return closes == 1; });
    // The new address is used by the next automatic attempt, with no further call to Connect.
    ws.URL = server.Url();
    WaitUntil([this] { return ws.IsConnected(); });
}

TEST_F(WsClientTest, SlowsDownAfterManyFailuresUntilOneOpenSucceeds) {
    // After two failures in a row the pause grows to 30 seconds: nothing is tried at 29.9, and the
    // next attempt comes at 30.
    ws.Config.ReconTry = 2;
    server.door = Door::Slammed;
    ws.Connect();
    WaitUntil([this] { return closes == 2; });
    server.door = Door::Open;
    Advance(29.9);
    EXPECT_EQ(server.attempts, 2);
    Advance(0.1);
    WaitUntil([this] { return ws.IsConnected(); });

    server.Drop();
    WaitUntil([this] { return closes == 3; });
    // The success has reset the count of failures, so one second is enough for a new attempt to
    // begin.
    Step(1000);
    // Only a socket that exists announces its closing.
    ws.Close();
    EXPECT_EQ(closes, 4);
}

TEST_F(WsClientTest, ClosingCancelsAScheduledReconnect) {
    Connect();
    server.Drop();
    WaitUntil([this] { return closes == 1; });
    ws.Close();
    // Long enough for the cancelled attempt to have shown up, had it still been scheduled.
    Advance(5);
    EXPECT_EQ(server.attempts, 1);
}

TEST_F(WsClientTest, AKillIsAnnouncedBeforeTheCloseAndNothingReconnects) {
    // The number of closes is added to the reason, so "elsewhere0" proves that the kill was heard
    // before the line closed.
    ws.OnServerKill.Add({this, [this](const QString& why) { notes << why + QString::number(closes); }});
    Connect();
    server.Send(JObject{{"T", "Kill"}, {"R", "elsewhere"}});
    server.Drop();
    WaitUntil([this] { return closes == 1; });
    Advance(5);
    EXPECT_THAT(notes, ElementsAre("elsewhere0"));
    EXPECT_EQ(server.attempts, 1);
}

TEST_F(WsClientTest, NothingOfAClosedSocketReachesItsSuccessor) {
    std::optional<RPCReq> unanswered;
    // The handler replaces the socket while frames of the old one are still waiting. Neither the
    // old kill nor the old drop may then touch the new connection.
    ws.Router.Register("A.Ask", {this, [&](const RPCReq& req) {
                                     unanswered = req;
                                     ws.Close();
                                     ws.Connect();
                                 }});
    Connect();
    server.Send(JObject{{"T", "Req"}, {"ID", 7}, {"A", "A.Ask"}});
    server.Send(JObject{{"T", "Kill"}});
    server.Drop();
    // Without a frame in between, all three notices wait in the queue together.
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();

    WaitUntil([&] { return unanswered && ws.IsConnected(); });
    // The request came over the closed socket, so its answer is discarded and not sent over the
    // new one.
    unanswered->RetSuccess();
    Settle();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(server.Count("Resp"), 0);
}

TEST_F(WsClientTest, RubbishIsLoggedAndDroppedWithoutHarmToAWaitingRequest) {
    server.Ignore("A.Wait");
    Connect();
    ws.Req("A.Wait", std::nullopt, Note());
    // The fifth text carries the ID as text, so it must not pass for the answer to request 1. The
    // last one nests 100,000 arrays, which the parser has to refuse without exhausting the stack.
    const QString texts[] = {"hello",
                             "[1,2]",
                             "{}",
                             R"({"T":5})",
                             R"({"T":"Resp","ID":"1"})",
                             R"({"T":"Req","ID":1})",
                             R"({"T":"Pong","P":"soon"})",
                             QString(100'000, '[')};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        server.Send(text);
        Settle();
        ExpectLoggedError("[WS] 收到数据格式异常：");
    }
    server.Send(R"({"T":"Novel"})");
    server.Send(R"({"T":"Pong","P":-1e30})");
    // An "E" that is not text does not count as an error, so the waiting request succeeds with
    // [1].
    server.Send(R"({"T":"Resp","ID":1,"E":7,"P":[1],"EX":"x"})");
    Settle();
    EXPECT_THAT(notes, ElementsAre("A.Wait=[1]"));
    EXPECT_EQ(closes, 0);
}

TEST_F(WsClientTest, AnOversizedMessageEndsTheConnection) {
    Connect();
    // One character above the limit is enough to close the line, after which the client connects
    // again by itself.
    server.Send(QString(Toolkit::WebSocket::MaxMessageBytes + 1, ' '));
    WaitUntil([this] { return closes == 1 && ws.IsConnected(); });
}

TEST_F(WsClientTest, RoutesTheServersCallsAndSendsTheAnswers) {
    struct Desk : Toolkit::Owning {
        void Echo(const RPCReq& req) { req.RetSuccess(req.Param); }
        void Decline(const RPCReq& req) { req.RetError("no"); }
        void Throw(const RPCReq&) { throw std::runtime_error("boom"); }
    } desk, closed;
    ws.Router.Register("Desk", &desk,
                       {{"Echo", &Desk::Echo}, {"No", &Desk::Decline}, {"Throw", &Desk::Throw}});
    ws.Router.Register("Closed", &closed, {{"Echo", &Desk::Echo}});
    ws.Router.Register("Removed", &desk, {{"Echo", &Desk::Echo}});
    // A route ends with its owner as well as by Remove; both cases are called further down and
    // answered as unsupported.
    closed.EndOwnedWork();
    ws.Router.Remove("Removed");
    // A route has at most a module and a method, so a name of three parts is refused on
    // registration.
    EXPECT_THROW(ws.Router.Register("A.B.C", {}), std::invalid_argument);
    Connect();

    const auto answerTo = [this](const QString& type, const QString& action) {
        const int before = server.Count("Resp");
        server.Send(JObject{{"T", type}, {"ID", 9}, {"A", action}, {"P", JObject{{"x", 1}}}});
        Settle();
        // After Settle an answer would have arrived, so an unchanged count means that none was
        // sent, and that gives the empty text.
        return server.Count("Resp") > before ? server.Frames("Resp").back().ToString() : "";
    };
    EXPECT_EQ(answerTo("Req", "Desk.Echo"), R"({"T":"Resp","ID":9,"P":{"x":1}})");
    EXPECT_EQ(answerTo("Req", "Desk.No"), R"({"T":"Resp","ID":9,"E":"no"})");
    // The handler answers here too, but a push expects nothing back, so its answer is not sent.
    EXPECT_EQ(answerTo("Push", "Desk.Echo"), "");
    EXPECT_EQ(answerTo("Req", "Desk.Throw"), "");
    ExpectLoggedError("RPC处理发生异常: boom");

    const QString unsupported = JObject{{"T", "Resp"}, {"ID", 9}, {"E", "RPC请求不支持"}}.ToString();
    // Names are matched with their case and in full. A request for an unknown one is told so,
    // while a push for it gets silence.
    for (const char* action : {"Desk.echo", "Desk", "Desk.Echo.More", "Closed.Echo", "Removed.Echo"}) {
        EXPECT_EQ(answerTo("Req", action), unsupported) << action;
        EXPECT_EQ(answerTo("Push", action), "") << action;
    }
}

TEST_F(WsClientTest, AThrowingCallbackDoesNotHoldUpTheQueue) {
    Connect();
    ws.Req("A.First", std::nullopt, {this, [](const RPCResp&) { throw std::runtime_error("boom"); }});
    ws.Req("A.Second", std::nullopt, Note());
    WaitUntil([this] { return !notes.isEmpty(); });
    // The exception is caught and logged for the one callback, and the second request is answered
    // all the same.
    ExpectLoggedError("RPC回调发生异常: boom");
}

TEST_F(WsClientTest, NoLogLineShowsASecret) {
    // "seen" stands beside the secrets as a counterproof: finding PLAIN in the log shows that
    // nested values were written and just the secret ones hidden.
    const JObject nested{{"pwd", "SECRET"}, {"passwd", "SECRET"}, {"seen", "PLAIN"}};
    const JObject secrets{{"token", "SECRET"},
                          {"password", "SECRET"},
                          {"data", JObject{{"openid", "SECRET"}}},
                          {"list", JArray::Create(std::vector{nested})}};
    ws.WriteLog = true;
    ws.Router.Register("A.Ask", {this, [&](const RPCReq& req) { req.RetSuccess(secrets); }});
    server.Answer("A.Login", secrets);
    Connect();
    ws.Push("A.Push", secrets);
    ws.Req("A.Login", secrets, Note());
    for (const char* type : {"Req", "Push"})
        server.Send(JObject{{"T", type}, {"ID", 1}, {"A", "A.Ask"}, {"P", secrets}});
    // This frame has no ID and the next is cut off before its last brace. Both end up in the error
    // message, which must not quote their secrets.
    server.Send(JObject{{"T", "Resp"}, {"P", secrets}});
    server.Send(secrets.ToString().chopped(1));
    WaitUntil([this] { return !notes.isEmpty(); });
    Settle();

    ExpectLoggedError("[WS] 收到数据格式异常：");
    EXPECT_THAT(LogLines().filter("SECRET"), IsEmpty());
    EXPECT_EQ(LogLines().filter("[WS] >> A.").filter("PLAIN").size(), 2);
    EXPECT_EQ(LogLines().filter("[WS] << A.Ask").filter(R"("token":"***")").size(), 2);
    // The masking concerns the log alone; the server receives the real values.
    EXPECT_EQ(server.Frames("A.Login")[0]["P"].ToString(), secrets.ToString());
}

TEST_F(WsClientTest, ABadAddressSwitchesItOff) {
    for (const char* url : {"", "http://127.0.0.1", "ws://", "ws://a b", "ws://host:port"}) {
        ws.URL = url;
        ws.Connect();
        ExpectLoggedError(QString("[WS] URL错误:") + url);
        // The client switches itself off, so it does not keep retrying an address that cannot
        // work.
        EXPECT_FALSE(ws.IsOn());
    }
    // Scheme and host do not depend on case, so the address in capitals connects.
    ws.URL = server.Url().toUpper();
    Connect();
    EXPECT_TRUE(ws.IsOn());
}

TEST_F(WsClientTest, ReachesLoopbackPastAProxy) {
    // The proxy applies to the whole process, so the guard below restores it however the test
    // ends. With no close counted, the first attempt reached the server directly.
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", 9});
    const auto restore = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); });
    Connect();
    EXPECT_EQ(closes, 0);
}

} // namespace
