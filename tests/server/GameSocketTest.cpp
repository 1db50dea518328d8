/*
 * Drives a running server over real sockets to check how it takes frames, handshakes, bursts and
 * storage faults. Tests connect through GameClient or, where the bytes themselves matter, through
 * a plain QTcpSocket, and several read another client's coins at the end to show that the trouble
 * stayed with one connection. Limits are changed in options before Restart, so that the new server
 * runs with them. The server's clock is now, which a test moves forward by hand.
 */
#include "server/ServerTest.h"
#include "server/actions/Actions.h"

#include <QTcpSocket>

using namespace Server;
using namespace std::chrono_literals;
using GameSocketTest = ServerTest;

TEST_F(GameSocketTest, AnswersPingsAndRequestsButNotPushes) {
    const auto client = Visitor();
    client->Socket.sendTextMessage(R"({"T":"Push","ID":8,"A":"Item.SetAmount","P":{"id":1,"amount":5}})");
    client->Socket.sendTextMessage(R"({"T":"Resp","ID":99})");
    client->Socket.sendTextMessage(R"({"T":"Ping","P":12345678901})");

    // The first frame to arrive is the Pong, so neither the push nor the response to a question
    // nobody asked was answered. The number is beyond 32 bits and has to come back unchanged.
    EXPECT_THAT(client->NextFrame(), IsJson(R"({"T":"Pong","P":12345678901})"));
    EXPECT_EQ(client->Amount(Coin), 5);
    EXPECT_EQ(client->ErrorOf("User.Fly"), Messages::UnknownAction.En);
}

TEST_F(GameSocketTest, OnlyTheLoginsAreOpenToStrangers) {
    // One request for each action, more than a burst may hold.
    options.RequestsPerSecond = 1000;
    Restart();
    const auto stranger = Connect();
    QStringList open;
    for (const auto& module : AllActions()) {
        for (const Action& action : module) {
            // Time for the requests to come within the client's allowance.
            now += 1;
            // The requests carry no parameters, so a login action fails here too, but with an
            // error of its own. That error tells an open action from one that stops at the login
            // check.
            if (stranger->ErrorOf(action.Name) != Messages::NotLoggedIn.En)
                open << action.Name;
        }
    }
    EXPECT_EQ(open.join(' '), "User.Online User.Login User.Reconnect");
}

// A fault of the server's own would be logged, which fails the test.
TEST_F(GameSocketTest, NoActionStumblesOverOddParameters) {
    const JArray values =
        JToken::Parse(R"([null, true, -1, 0, 1.5, 4294967297, 1e300, "", "'; DROP TABLE bag; --",
                                            "\ud800", [], [[]], [{"id":1}], {}, {"1":"x"}])")
            .AsArray();
    const auto client = Visitor();
    for (const auto& module : AllActions()) {
        for (const Action& action : module) {
            // Time for the requests to come within the client's allowance.
            now += 1;
            // Each value goes under all the names at once, so one list serves every action. With
            // the array below that makes 16 requests per action, within the 20 that one second
            // gives back.
            for (const JToken value : values) {
                JObject params;
                for (const char* name :
                     {"id",      "amount", "name",   "OrderID",   "param",    "info",     "local",
                      "content", "udid",   "data",   "token",     "lang",     "timezone", "uid",
                      "msg",     "desk",   "page",   "reason",    "avatar",   "type",     "time",
                      "chat",    "friend", "deskID", "memberID",  "state",    "notice",   "passwd",
                      "desc",    "coin",   "day",    "totalTime", "stepTime", "countDown"})
                    params[name] = value;
                client->Request(action.Name, params);
            }
            client->Request(action.Name, JArray{1});
        }
    }
    EXPECT_EQ(Visitor()->Amount(Coin), 2000);
}

TEST_F(GameSocketTest, ABadFrameClosesItsSocketAndNoOther) {
    const auto bystander = Visitor("device-b");
    // The nested brackets come to about 60,000 characters, under the 64 KiB that a frame may have,
    // so that frame is refused for its depth. The one with 70,000 is well formed but too long.
    const QString frames[] = {
        "",
        "rubbish",
        "[1]",
        R"({"T":7})",
        R"({"T":"Kill"})",
        R"({"T":"Req","ID":"1","A":"User.GetTurnReward"})",
        R"({"T":"Ping","P":)" + QString(30'000, '[') + QString(30'000, ']') + '}',
        R"({"T":"Ping","P":")" + QString(70'000, 'x') + "\"}",
    };
    for (const QString& frame : frames) {
        SCOPED_TRACE(frame.left(60).toStdString());
        const auto client = Visitor();
        client->Socket.sendTextMessage(frame);
        // Sent right behind the bad frame, this must not be carried out: it would take the coins
        // to 0.
        client->Socket.sendTextMessage(R"({"T":"Push","A":"Item.SetAmount","P":{"id":1,"amount":0}})");
        client->WaitUntilClosed();
    }

    const auto binary = Connect();
    binary->Socket.sendBinaryMessage("{}");
    binary->WaitUntilClosed();

    const auto fragmented = Connect();
    fragmented->Socket.setOutgoingFrameSize(1000);
    fragmented->Socket.sendTextMessage(frames[std::size(frames) - 1]);
    fragmented->WaitUntilClosed();

    QTcpSocket raw;
    raw.connectToHost("127.0.0.1", QUrl(server->SocketUrl()).port());
    raw.write("not a handshake\r\n\r\n");
    WaitUntil([&] { return raw.state() == QAbstractSocket::UnconnectedState; });

    EXPECT_EQ(bystander->Amount(Coin), 2000);
    EXPECT_EQ(Visitor()->Amount(Coin), 2000);
}

TEST_F(GameSocketTest, AHandshakeThatTakesTooLongIsClosedAndNoOther) {
    options.HandshakeTime = 200ms;
    Restart();
    const auto client = Visitor();
    const auto silent = RawConnection(server->SocketUrl());
    const auto halfway = RawConnection(server->SocketUrl());
    halfway->write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");

    WaitUntil([&] { return IsClosed(*silent) && IsClosed(*halfway); });
    EXPECT_EQ(client->Amount(Coin), 2000);
}

TEST_F(GameSocketTest, OnlyAFewHandshakesWaitAtOnce) {
    // Long enough that no handshake runs out of time here; a socket that closes does so for want
    // of room.
    options.HandshakeTime = 1h;
    Restart();
    const QString url = server->SocketUrl();
    std::vector<std::unique_ptr<QTcpSocket>> waiting;
    for (int count = 0; count < 8; ++count)
        waiting.push_back(RawConnection(url));
    const auto oneTooMany = RawConnection(url);
    WaitUntil([&] { return IsClosed(*oneTooMany); });

    // Other addresses have room, up to 64 handshakes in all; then the oldest gives way to the newest.
    for (int address = 2; address <= 8; ++address) {
        for (int count = 0; count < 8; ++count)
            waiting.push_back(RawConnection(url, QString("127.0.0.%1").arg(address)));
    }
    // 8 from the first address and 7 times 8 from the others fill the 64 places, so this is the
    // 65th and pushes out the front of the list.
    const auto newest = RawConnection(url, "127.0.0.9");
    WaitUntil([&] { return IsClosed(*waiting.front()); });
    EXPECT_TRUE(Handshake(*newest));
    EXPECT_TRUE(Handshake(*waiting[1]));
    EXPECT_TRUE(Handshake(*waiting.back()));
}

TEST_F(GameSocketTest, ABurstIsCutShortAndServedInTurnsWithOthers) {
    const auto burst = Visitor("device-a");
    const auto other = Visitor("device-b");
    for (int id = 1001; id <= 1070; ++id)
        burst->Socket.sendTextMessage(
            JObject{{"T", "Req"}, {"ID", id}, {"A", "User.UploadLocal"}, {"P", JObject{{"local", "Here"}}}}
                .ToString());
    // This answer comes back before the burst is worked off: fewer than 70 answers have reached
    // the first client by then.
    other->Ask("User.GetUserInfo", {{"id", other->Login["id"]}});
    EXPECT_LT(burst->Unread(), 70);

    // The login took one of the 60 that a client may make at once.
    QStringList errors;
    // 59 requests go through and 11 are refused, as the clock stands still and gives nothing back
    // meanwhile. A missing E reads as an empty string.
    for (int count = 0; count < 70; ++count)
        errors << burst->NextFrame()["E"].OptString();
    errors.removeAll("");
    EXPECT_EQ(errors, QStringList(11, Messages::TooManyRequests.En));
    EXPECT_EQ(burst->ErrorOf("User.UploadLocal", {{"local", "There"}}), Messages::TooManyRequests.En);
    // One second gives back 20 requests, not the whole 60, so the 21st is refused.
    now += 1;
    for (int count = 0; count < 20; ++count)
        EXPECT_EQ(burst->ErrorOf("User.UploadLocal", {{"local", "There"}}), "");
    EXPECT_EQ(burst->ErrorOf("User.UploadLocal", {{"local", "There"}}), Messages::TooManyRequests.En);
}

// Pings, whose answers are as long as they are and count against no allowance, until the answers left
// unread pass what the server keeps for a client.
TEST_F(GameSocketTest, AClientThatNeverReadsIsCutOff) {
    const auto bystander = Visitor();
    const auto reader = RawConnection(server->SocketUrl());
    ASSERT_TRUE(Handshake(*reader));
    // Qt then stops taking data from the system, so the answers pile up on the server's side.
    reader->setReadBufferSize(1);
    const QByteArray text = R"({"T":"Ping","P":")" + QByteArray(60'000, 'x') + "\"}";
    // Masked with a key of zeros, which leaves the text as it is.
    QByteArray frame("\x81\xfe");
    // A second byte whose lower seven bits are 126 announces a 16-bit length, high byte first:
    // 60,019 goes out as 0xEA 0x73.
    frame += char(text.size() >> 8);
    frame += char(text.size() & 0xff);
    frame += QByteArray(4, '\0') + text;

    // Each round tops the unsent bytes up to 1 MiB, about 18 frames, and returns so that the event
    // loop can send them.
    WaitUntil([&] {
        while (reader->bytesToWrite() < (1 << 20) && !IsClosed(*reader))
            reader->write(frame);
        return IsClosed(*reader);
    });
    EXPECT_EQ(bystander->Amount(Coin), 2000);
}

// The server reads a client a frame's worth at a time, which must still hold the longest frame.
TEST_F(GameSocketTest, TheLongestFrameComesThroughWholeOrInPieces) {
    // The empty ping takes 19 characters, so the filler has 65,517 and the whole text is exactly
    // 65,536.
    const QString filler(64 * 1024 - QString(R"({"T":"Ping","P":""})").size(), 'x');
    const QString ping = R"({"T":"Ping","P":")" + filler + "\"}";
    for (const int pieceSize : {64 * 1024, 1000}) {
        const auto client = Visitor();
        client->Socket.setOutgoingFrameSize(pieceSize);
        client->Socket.sendTextMessage(ping);
        EXPECT_EQ(client->NextFrame()["P"].OptString(), filler);
    }
}

TEST_F(GameSocketTest, AStorageFaultIsReportedAndChangesNothing) {
    const auto client = Visitor();
    // ABORT takes back the failing statement but leaves an open transaction standing, so it is up
    // to the server to undo the rest of the purchase.
    Sql("CREATE TRIGGER fault BEFORE INSERT ON bag WHEN new.item = 3 BEGIN SELECT raise(ABORT, 'disk full'); "
        "END");

    EXPECT_EQ(client->ErrorOf("Business.Buy", {{"OrderID", 11}}), Messages::ServerFault.En);
    EXPECT_THAT(TakeLog(), testing::ElementsAre(Mentions("disk full")));
    EXPECT_EQ(client->Amount(Coin), 2000);
}
