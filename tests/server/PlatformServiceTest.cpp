/*
 * Drives the server's web interface for reports, configuration, update checks and malformed
 * traffic, then looks at the replies, the database and the log. The tests share the fixture's
 * clock `now`, which they move forward by hand, and its configuration file, which they rewrite
 * while the server runs. Upload() stands for a client's report, and its reply also carries the
 * configuration, so the configuration tests use it too.
 */
#include "server/ServerTest.h"
#include "server/base/Messages.h"

#include <QTcpSocket>

using namespace Server;

namespace {

class PlatformServiceTest : public ServerTest {
protected:
    WebReply Upload(const char* events = "[]") {
        return Web().Api("/api/report/upload", {{"logs", JToken::Parse(events)},
                                                {"udid", "device-a"},
                                                {"pkgVersion", "1.0"},
                                                {"info", JObject{{"os", "linux"}}}});
    }
    JToken CheckUpdate(int version, int patch) {
        const JObject client{{"version", version}, {"patchVersion", patch}};
        return Web().Form("/api/update/check", {{"P", client}}).Json()["P"];
    }
};

TEST_F(PlatformServiceTest, StoresEachReportedEventOnceForNinetyDays) {
    const char* batch = R"([{"type":"open","sid":"s1","time":100}, 7, {"type":"close","time":1},
                            {"type":"login","sid":"s1","time":101,"uid":"10001","name":"Ann"}])";
    Upload(batch);
    // The same batch again must add no rows. Of its four entries two are stored: the bare 7 is no
    // object, and the "close" event has no sid.
    Upload(batch);
    // The clock moves before the alive call, so last_alive can equal `now` only if that call
    // updated the session.
    now += 60;
    Web().Api("/api/report/alive", {{"sessionId", "s1"}});
    Restart();

    EXPECT_EQ(Sql("SELECT group_concat(type || ' ' || time || ' ' || uid) FROM (SELECT * FROM report_event "
                  "ORDER BY time)"),
              "open 100 ,login 101 10001");
    EXPECT_EQ(Sql("SELECT version, device_info, last_alive FROM report_session"),
              R"(1.0|{"os":"linux"}|)" + QString::number(now));

    // This upload carries no events, so a count of 0 means that both old rows are gone.
    now += 91 * Day;
    Upload();
    EXPECT_EQ(Sql("SELECT count(*) FROM report_event"), "0");
}

TEST_F(PlatformServiceTest, HandsOutTheConfigurationAsItStandsNow) {
    EXPECT_THAT(Upload().Json(), IsJson(R"({"P":{"hbTime":60,"config":{"InterAd":{"QuitFromBoard":3}}}})"));

    const char* changed = R"({"hbTime":5,"config":{"SupportFeedback":false}})";
    WriteConfig(changed);
    Restart();
    EXPECT_THAT(Upload().Json()["P"], IsJson(changed));

    // Cut-off JSON leaves the last good configuration in force. Two uploads meet the broken file,
    // yet the log gets one entry.
    WriteConfig(R"({"hbTime": )");
    EXPECT_THAT(Upload().Json()["P"], IsJson(changed));
    Upload();
    EXPECT_THAT(TakeLog(), testing::ElementsAre(Mentions("config.json")));
}

TEST_F(PlatformServiceTest, OffersTheUpdatesThatTheOperatorLists) {
    EXPECT_THAT(CheckUpdate(100, 0), IsJson(R"({"Type":0})"));

    WriteConfig(
        R"({"mainPackage": {"Version": 101, "URL": "u"}, "patch": {"Version": 101, "PatchVersion": 2}})");
    EXPECT_THAT(CheckUpdate(100, 0), IsJson(R"({"Type":1,"Version":101,"URL":"u"})"));
    // The main package is compared first: 100 is below 101 and gets Type 1. At 101 the patch
    // decides: 1 is below 2, so Type 2.
    EXPECT_THAT(CheckUpdate(101, 1), IsJson(R"({"Type":2,"Version":101,"PatchVersion":2})"));
    EXPECT_THAT(CheckUpdate(101, 2), IsJson(R"({"Type":0,"Version":101,"PatchVersion":2})"));
    EXPECT_THAT(CheckUpdate(102, 0), IsJson(R"({"Type":0})"));
}

TEST_F(PlatformServiceTest, RefusesBadBodies) {
    const QByteArray good = R"({"P":{"logs":[]}})";
    // In order: empty, not deflated, cut short, an array at the top, logs that are no list, and
    // valid JSON padded with 20 MiB of blanks that deflate to very little.
    const QByteArray bodies[] = {
        "",
        good,
        RawDeflate(good).chopped(2),
        RawDeflate("[]"),
        RawDeflate(R"({"P":{"logs":5}})"),
        RawDeflate(good + QByteArray(20 << 20, ' ')),
    };
    for (const QByteArray& body : bodies)
        EXPECT_EQ(Web().PostDeflated("/api/report/upload", body).Json()["E"].OptString(),
                  Messages::BadRequest.En);
    EXPECT_EQ(Web().Api("/api/no/such", {}).Status, 404);
}

TEST_F(PlatformServiceTest, HangsUpOnRubbishAndOnEndlessRequests) {
    const QByteArray requests[] = {
        "rubbish\r\n\r\n",
        "GET /share HTTP/1.1\r\nHost: x\r\n\r\nGET /share HTTP/1.1\r\nHost: x\r\n\r\n",
        "POST /feedback HTTP/1.1\r\nHost: x\r\nContent-Length: 2000000000\r\n\r\n" + QByteArray(1 << 20, 'x'),
        "GET /" + QByteArray(1 << 20, 'x'),
    };
    for (const QByteArray& request : requests) {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", QUrl(server->ServicesUrl()).port());
        socket.write(request);
        // The socket leaves the unconnected state as soon as connectToHost is called, so this
        // waits for the connection to end.
        WaitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }
    EXPECT_EQ(Upload().Status, 200);
}

TEST_F(PlatformServiceTest, AStorageFaultLeavesTheBatchWithTheClient) {
    Sql("DROP TABLE report_event");
    EXPECT_EQ(Upload(R"([{"type":"open","sid":"s1","time":100}])").Status, 500);
    EXPECT_THAT(TakeLog(), testing::ElementsAre(Mentions("report_event")));
}

} // namespace
