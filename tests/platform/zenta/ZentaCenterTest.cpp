/*
 * Runs the static ZentaCenter client against a loopback server and checks the requests it sends,
 * the files it keeps in the zenta folder and the callbacks it makes. Each test starts offline and
 * launches the client itself where it needs a run; launching again in the same test stands for the
 * next run, which finds the files of the one before. Event files serve as the record of what
 * happened: Story reads them back, and an upload counts as settled once the pending file is gone.
 * Preferences under older keys are the other source a launch reads from.
 */
#include "platform/zenta/ZentaCenter.h"

#include "framework/store/Utils.h"
#include "platform/zenta/StoredEvents.h"
#include "support/LoopbackServer.h"
#include "support/Test.h"
#include "toolkit/Format.h"
#include "toolkit/Prefs.h"

#include <zlib.h>

using namespace Testing;
using namespace Toolkit;
using Tessel::ZentaCenter::ErrorText;
using Tessel::ZentaCenter::ZentaCenter;
using testing::ElementsAre;

namespace {

constexpr char Upload[] = "/api/report/upload";
constexpr char Alive[] = "/api/report/alive";

// The device id holds an ampersand and a space to test the escaping in addresses. The app id is a
// plain field, so a test can change it while the client runs.
struct SampleApp : Tessel::ZentaCenter::ZentaConfig {
    QString AppID() const override { return appId; }
    QString UDID() const override { return "a&b c"; }
    QString PkgType() const override { return "shop"; }
    QString PkgVersion() const override { return "105.3"; }
    JObject DeviceInfo() const override { return {{"os", "test"}}; }

    QString appId = "chess";
};

/// The parameters of a request, whose body must be raw DEFLATE and nothing more.
JObject ParamsOf(LoopbackServer::Request request) {
    // Room for 65'536 bytes of JSON. A longer text would not reach Z_STREAM_END and so fail the
    // check below.
    QByteArray text(1 << 16, 0);
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(request.Body.data());
    stream.avail_in = uInt(request.Body.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = uInt(text.size());
    // Negative window bits tell zlib to expect raw DEFLATE, without the zlib header and checksum.
    inflateInit2(&stream, -MAX_WBITS);
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u);
    inflateEnd(&stream);
    // Only total_out bytes were written; the zeros after them would spoil the parse.
    return JToken::Parse(text.left(qsizetype(stream.total_out)))["P"].AsObject();
}

/// Offline unless a test says otherwise, so that nothing is sent but what it asks for.
class ZentaCenterTest : public Testing::Test {
protected:
    ZentaCenterTest() {
        ZentaCenter::BASE_URL = service.Url("");
        UI::Utils::OverrideNetIsConnect(false);
    }
    ~ZentaCenterTest() override {
        // Runs before the members are destroyed, so the client stops while its server still
        // exists. The network override is reset because it would otherwise carry over into the
        // next test.
        ZentaCenter::Shutdown();
        UI::Utils::OverrideNetIsConnect(std::nullopt);
    }

    void Launch() {
        // Ends the run before, if there is one, so that a test can launch several times.
        ZentaCenter::Shutdown();
        ZentaCenter::Init(app);
    }

    /// Uploads a batch and waits until the answer has been dealt with, which merges the pending event.
    void UploadAnswered(const QByteArray& reply, int status = 200) {
        service.Serve(Upload, reply, status);
        ASSERT_TRUE(ZentaCenter::SendLogs());
        // Logged while the batch is out, this event goes to the pending file, and the
        // disappearance of that file is what the next line waits for.
        ZentaCenter::AddLog({{"type", "meanwhile"}});
        WaitUntil([] { return !EventFileNames().contains("pending"); });
    }

    /// Each stored event as its type and, if it has one, its account.
    static QStringList Story() {
        QStringList story;
        for (const JToken event : StoredEvents())
            story << (event["type"].AsString() + ' ' + event["uid"].OptString()).trimmed();
        return story;
    }

    LoopbackServer service;
    const std::shared_ptr<SampleApp> app = std::make_shared<SampleApp>();
};

TEST_F(ZentaCenterTest, ARequestIsDeflatedJsonAndItsReplyHasOneOfThreeOutcomes) {
    // Expected is network error, service error and result, joined by bars. An "E" that is not
    // text, such as 7, is no error. A textual one wins over a "P" beside it, and with HTTP status
    // 500 the body is not looked at for either.
    const std::tuple<QByteArray, int, QString> cases[] = {
        {R"({"P": 5})", 200, "||5"},
        {"{}", 200, "||none"},
        {R"({"E": 7})", 200, "||none"},
        {R"({"E": "no", "P": 5})", 200, "|no|none"},
        {"Welcome", 200, "|Response format error!|none"},
        {"[]", 200, "|Response format error!|none"},
        {R"({"E": "no"})", 500, "HTTP status 500||none"},
    };
    for (const auto& [reply, status, expected] : cases) {
        service.Serve("/api/order/getpayresult", reply, status);
        QString heard;
        const auto hear = [&](const ErrorText& netErr, const ErrorText& err, const JToken& ret) {
            heard = Format("{0}|{1}|{2}", netErr.value_or(""), err.value_or(""),
                           ret.IsNone() ? "none" : ret.ToString());
            // `heard` is set before this throw, so the wait below still ends. The client has to
            // catch and log the exception.
            throw std::runtime_error("a faulty caller");
        };
        ZentaCenter::RequestAPI("Order.GetPayResult", {{"name", "象棋"}}, {this, hear});
        WaitUntil([&] { return !heard.isEmpty(); });
        EXPECT_EQ(heard, expected);
        ExpectLoggedError("a faulty caller");
    }
    const LoopbackServer::Request& request = service.Requests().back();
    EXPECT_EQ(request.Headers["content-type"], "application/json");
    EXPECT_EQ(request.Headers["content-encoding"], "deflate");
    EXPECT_EQ(ParamsOf(request)["name"].AsString(), "象棋");
}

TEST_F(ZentaCenterTest, NoValueCanChangeTheShapeOfAnAddress) {
    // Before a launch there is no app to describe, so the address carries just an empty uid.
    EXPECT_EQ(ZentaCenter::FeedBackURL(), service.Url("/feedback?uid="));
    Launch();
    ZentaCenter::SetAccount("7#", "name");
    EXPECT_EQ(ZentaCenter::FeedBackURL(), service.Url("/feedback?appId=chess&udid=a%26b%20c&uid=7%23"));
    // The token tries to smuggle in a second uid. Escaped as %26uid%3D1 it stays one value.
    EXPECT_EQ(
        ZentaCenter::GetBindUrl("棋", "x+y=", "&uid=1"),
        service.Url("/bind?appId=chess&uid=7%23&token=%26uid%3D1&keruAppId=%E6%A3%8B&keruToken=x%2By%3D"));
    EXPECT_EQ(ZentaCenter::GetShareUrl(),
              service.Url("/share?appId=chess&udid=a%26b%20c&pkgType=shop&pkgVersion=105.3"));
}

TEST_F(ZentaCenterTest, TheStoredSessionGoesOnOnlyAfterAShortAbsence) {
    const auto stored = [](qint64 start, qint64 last) {
        return JObject{{"se", "old"}, {"start", StartSecond + start}, {"last", StartSecond + last}}
            .ToString();
    };
    // Offsets in seconds from now. A last sign of life 30 seconds ago continues the session, and
    // 31 closes it and opens another. A last time in the future, one before the start, or
    // unreadable text only opens a new session, with no close for the old. The checks after the
    // loop read the events of the final case, so it has to stay last.
    const std::pair<QString, QStringList> cases[] = {
        {stored(-90, -30), {}},     {stored(-90, 1), {"open"}}, {stored(-10, -20), {"open"}},
        {R"({"se": 5})", {"open"}}, {"[{", {"open"}},           {stored(-90, -31), {"close", "open"}},
    };
    for (const auto& [session, story] : cases) {
        QDir(Files::DataFolder() + "/zenta").removeRecursively();
        WriteZentaFile("session", session);
        Launch();
        EXPECT_EQ(Story(), story) << session.toStdString();
    }
    // The close is dated by the last sign of life, not by the launch that noticed the absence.
    EXPECT_EQ(StoredEvents()[0].ToString(),
              Format(R"({"type":"close","sid":"old","time":{0}})", StartSecond - 31));
    const QString id = StoredEvents()[1]["sid"].AsString();
    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));

    // After 11 seconds the file says 10, so the time on disk may trail the clock a little.
    Advance(11);
    EXPECT_EQ(ZentaFile("session"),
              Format(R"({"se":"{0}","start":{1},"last":{2}})", id, StartSecond, StartSecond + 10));
}

TEST_F(ZentaCenterTest, EachChangeOfAccountGetsASessionOfItsOwn) {
    Launch();
    // The first account joins the session already open. Changing to "7" closes that one and opens
    // another, whose open event still names the account before. Setting "7" again adds nothing.
    for (const char* uid : {"device", "7", "7"})
        ZentaCenter::SetAccount(uid, "name");

    EXPECT_THAT(Story(), ElementsAre("open", "login device", "close", "open device", "login 7"));
    const JArray events = StoredEvents();
    EXPECT_EQ(events[2]["sid"], events[0]["sid"]);
    EXPECT_NE(events[3]["sid"], events[0]["sid"]);
    EXPECT_EQ(events[4]["sid"], events[3]["sid"]);
}

TEST_F(ZentaCenterTest, ABatchIsKeptUntilTheServiceItselfHasTakenOrRefusedIt) {
    app->appId.clear();
    Launch();
    EXPECT_FALSE(ZentaCenter::SendLogs());
    ExpectLoggedError("[ZentaCenter] Report failed: AppID is null");
    app->appId = "chess";

    // An HTTP error keeps the batch even though its body has an "E", and so does a page that is
    // not JSON, such as a network's sign-in page. Only an "E" in a proper reply is a refusal, and
    // that drops the batch.
    UploadAnswered(R"({"E": "The disk is full"})", 500);
    ExpectLoggedError("[ZentaCenter] Report failed: HTTP status 500");
    UploadAnswered("<html>Please sign in</html>");
    ExpectLoggedError("[ZentaCenter] Report error: Response format error!");
    EXPECT_THAT(Story(), ElementsAre("open", "meanwhile", "meanwhile"));

    UploadAnswered(R"({"E": "Refused"})");
    ExpectLoggedError("[ZentaCenter] Report error: Refused");
    // The refused batch held the open event and two of the others; the one left was logged during
    // that upload.
    EXPECT_THAT(Story(), ElementsAre("meanwhile"));
    EXPECT_THAT(ParamsOf(service.Requests().back()).Keys(),
                ElementsAre("logs", "time", "appId", "pkgType", "pkgVersion", "udid", "info"));

    // Once the service has answered in proper form, even with a refusal, the app and device
    // details are no longer sent along.
    UploadAnswered("{}");
    EXPECT_THAT(ParamsOf(service.Requests().back()).Keys(), ElementsAre("logs", "time"));
}

TEST_F(ZentaCenterTest, UploadsWaitForTheNetworkAndKeepSixSecondsApart) {
    service.Serve(Upload, "{}");
    Launch();
    Advance(20);
    UI::Utils::OverrideNetIsConnect(true);
    WaitUntil([] { return Story().isEmpty(); });

    // Gives the client new events, and with them a reason for a second upload.
    ZentaCenter::SetAccount("7", "name");
    Advance(7);
    WaitUntil([] { return Story().isEmpty(); });
    ASSERT_EQ(service.Count(Upload), 2);
    // The gap is measured by the times in the requests themselves, not by when the server received
    // them.
    const qint64 first = ParamsOf(service.Requests()[0])["time"].AsLong();
    EXPECT_GE(first, StartSecond + 20);
    EXPECT_GE(ParamsOf(service.Requests()[1])["time"].AsLong(), first + 6);
}

TEST_F(ZentaCenterTest, TheServicesHeartbeatAndConfigurationOutlastTheRun) {
    QStringList configs;
    // Added before the launch, because the launch already reports a configuration, if only an
    // empty one.
    ZentaCenter::OnConfigInited.Add({this, [&](const JObject& config) { configs << config.ToString(); }});
    Launch();
    UploadAnswered(R"({"P": {"hbTime": 60, "config": {"Guide": true}}})");

    Launch();
    service.Serve(Upload, R"({"P": {"hbTime": 60}})");
    UI::Utils::OverrideNetIsConnect(true);
    // One second past the heartbeat interval of 60, which makes exactly one beat due.
    Advance(61);
    WaitUntil([&] { return service.Count(Alive) == 1 && Story().isEmpty(); });
    const auto beat = std::ranges::find(service.Requests(), QString(Alive), &LoopbackServer::Request::Path);
    EXPECT_EQ(ParamsOf(*beat)["sessionId"], JToken::Parse(ZentaFile("session"))["se"]);
    const QString guide = R"({"Guide":true})";
    // The empty object comes from the first launch. The second run's answer names no
    // configuration, yet what listeners hear is still the stored guide.
    EXPECT_THAT(configs, ElementsAre("{}", guide, guide, guide));

    UI::Utils::OverrideNetIsConnect(false);
    Advance(1.1);
    ZentaCenter::SetAccount("7", "name");
    // An answer whose "P" has no hbTime sets the stored interval to 0.
    UploadAnswered(R"({"P": {}})");
    EXPECT_EQ(ZentaFile("param"), R"({"hbInterval":0})");
}

TEST_F(ZentaCenterTest, OnlyAYesLightsTheFeedbackPoint) {
    Launch();
    ZentaCenter::SetAccount("7", "name");
    // A refusal and a reply without "P" must also call back, with false, or the wait below would
    // not end.
    for (const auto& [reply, expected] :
         {std::pair(R"({"P": true})", true), {R"({"E": "no"})", false}, {"{}", false}}) {
        service.Serve("/api/feedback/redpoint", reply);
        std::optional<bool> lit;
        ZentaCenter::CheckFeedbackRedPoint("someone else", {this, [&](bool answer) { lit = answer; }});
        WaitUntil([&] { return lit.has_value(); });
        EXPECT_EQ(lit, expected) << reply;
    }
    // The uid sent is that of the current account, not the text passed to the check.
    EXPECT_EQ(ParamsOf(service.Requests().back()).ToString(),
              R"({"appId":"chess","udid":"a&b c","uid":"7"})");
}

TEST_F(ZentaCenterTest, AnOlderVersionsPreferencesMoveIntoFilesOnceThoseCanBeWritten) {
    const QStringList keys{"ZT_HB_INTERVAL", "ZT_CONFIG", "ZT_SESSION_NOW", "ZT_SESSION_LOG", "ZT_ALIVE"};
    Prefs::SetInt("ZT_HB_INTERVAL", 45);
    Prefs::SetString("ZT_CONFIG", R"({"Guide":true})");
    Prefs::SetString("ZT_SESSION_NOW", "old,100");
    Prefs::SetString("ZT_SESSION_LOG", R"([{"type":"login"}])");
    Prefs::SetString("ZT_ALIVE", "160");

    const QString inTheWay = Files::DataFolder() + "/zenta";
    // A plain file under the folder's name makes every write below it fail. The old keys must then
    // survive, as they hold the only copy.
    Files::Write(inTheWay, "a file where the folder should be");
    Launch();
    ExpectLoggedError("Cannot write");
    EXPECT_THAT(keys, testing::Each(testing::Truly(Prefs::HasKey)));

    QFile::remove(inTheWay);
    ZentaCenter::Shutdown();
    Prefs::SetString("ZT_ALIVE", "160");
    Launch();
    EXPECT_THAT(keys, testing::Each(testing::Not(testing::Truly(Prefs::HasKey))));
    EXPECT_EQ(ZentaFile("param"), R"({"hbInterval":45})");
    EXPECT_TRUE(ZentaCenter::Config["Guide"].AsBool());
    // The old log comes first, then the close of the old session, dated 160 from ZT_ALIVE, and
    // then this run's own open.
    EXPECT_THAT(Story(), ElementsAre("login", "close", "open"));
    EXPECT_EQ(StoredEvents()[1].ToString(), R"({"type":"close","sid":"old","time":160})");
}

TEST_F(ZentaCenterTest, AnOlderSessionThatMakesNoSenseIsSkipped) {
    // In turn: no start at all, a start that is no number, a start of 100 after the last sign of
    // life at 90, and an empty id.
    for (const char* session : {"no comma", "old,soon", "old,100", ",50"}) {
        ZentaCenter::Shutdown();
        QDir(Files::DataFolder() + "/zenta").removeRecursively();
        Prefs::SetString("ZT_SESSION_NOW", session);
        Prefs::SetString("ZT_ALIVE", "90");
        Launch();
        EXPECT_THAT(Story(), ElementsAre("open")) << session;
        // The keys go even when their content is useless, so the next launch does not meet them
        // again.
        EXPECT_FALSE(Prefs::HasKey("ZT_SESSION_NOW") || Prefs::HasKey("ZT_ALIVE")) << session;
    }
}

} // namespace
