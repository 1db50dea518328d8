/*
 * Runs the client on a real Java machine and checks the bridge in both directions. Calls go from
 * NativeModule through JniRuntime to the Java class fixture.Bridge, which notes each as a line of
 * command number, arguments and callback id; Notes() takes those lines away. Answer() and Raise()
 * go the other way, with the reply to a callback id or with an event. Ids count up from 1 in each
 * client, so the numbers a test expects depend on the calls before it, and StartOnJava uses up 1
 * and 2.
 */
#include "app/AppTest.h"
#include "client/account/LoginModule.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/store/PrefstoreAES.h"
#include "jni/JniRuntime.h"
#include "platform/analytics/StatEvent.h"
#include "platform/bridge/NativeModule.h"
#include "platform/notifications/NotificationModule.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace GameClient;
using namespace Toolkit;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// A process can start only one machine, so the tests share it.
JNIEnv* Machine() {
    // The machine starts at the first call. A JNIEnv is valid only on the thread it belongs to, so
    // later calls must come from the thread that made the first.
    static JNIEnv* const env = [] {
        const QString classes = QCoreApplication::applicationDirPath() + "/java_fixture";
        // With -Xcheck:jni the machine verifies the use of JNI, -Xint keeps it from compiling, and
        // -Xrs reduces its use of signals. The heap limit and the serial collector keep it small
        // inside the test process.
        std::string texts[] = {"-Djava.class.path=" + classes.toStdString(),
                               "-Xcheck:jni",
                               "-Xint",
                               "-Xrs",
                               "-XX:+AllowUserSignalHandlers",
                               "-Xmx32m",
                               "-XX:+UseSerialGC",
                               "-XX:-UsePerfData"};
        // The options hold bare pointers into `texts`, which therefore has to outlive the call
        // that creates the machine.
        std::vector<JavaVMOption> options;
        for (std::string& text : texts)
            options.push_back({text.data(), nullptr});
        // The last field is ignoreUnrecognized: with false, an option the machine does not know
        // makes the start fail instead of being skipped.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, jint(options.size()), options.data(), false};
        JavaVM* machine = nullptr;
        void* created = nullptr;
        if (JNI_CreateJavaVM(&machine, &created, &arguments) != JNI_OK)
            throw std::runtime_error("The Java machine did not start");
        return static_cast<JNIEnv*>(created);
    }();
    return env;
}

// This loader searches the class path given above, so the runtime can find the fixture's classes
// through it.
jobject SystemClassLoader() {
    const jclass type = Machine()->FindClass("java/lang/ClassLoader");
    const jobject loader = Machine()->CallStaticObjectMethod(
        type, Machine()->GetStaticMethodID(type, "getSystemClassLoader", "()Ljava/lang/ClassLoader;"));
    return Machine()->ExceptionCheck() ? nullptr : loader;
}

/// The whole game on a real Java machine, with java/fixture in place of the desktop host.
class JvmTest : public Testing::AppTest {
protected:
    // The client has to end while `runtime` still exists, since NativeModule was given its
    // address. Members are destroyed after this body but before the base class, whose destructor
    // would be too late.
    ~JvmTest() override { Quit(); }

    /// Returns with the handshake unanswered.
    void OpenOnJava(const QString& deviceId = "device") {
        // The Java class lives on in the shared machine, so whatever an earlier test left in it is
        // reset first.
        java->Call("reset", {deviceId});
        Open();
        NativeModule::SetRuntime(&runtime);
        WaitUntil([] { return Client::Ins != nullptr; });
    }
    /// Answers the handshake and the start screen's login, so the next callback id is 3.
    void StartOnJava(const QString& deviceId = "device") {
        OpenOnJava(deviceId);
        Answer(1, "{}");
        // The awaited line reads like "11 {} 2": the login command, its argument and callback id
        // 2. Each poll also takes away the other lines, which are not needed here.
        WaitUntil([this] { return !Notes().filter(QRegularExpression("^11 .* 2$")).isEmpty(); });
        Answer(2, R"({"type": "visitor", "deviceid": "device"})");
        WaitForLogin();
        // Drops what is left from the start, so a test sees only the calls it causes.
        Notes();
    }

    static NativeModule& Native() { return *Client::Ins->Native; }
    QStringList Notes() { return Java::As<QString>(java->Call("takeNotes")).split('\n', Qt::SkipEmptyParts); }
    void Answer(int id, const QString& content) { java->Call("answer", {id, content}); }
    void Raise(const QString& evt, const QString& content) { java->Call("raise", {evt, content}); }
    // Puts `who` before the answer's JSON. An answer that is no object arrives as null, so "scan"
    // then gives "scannull".
    NativeHandler Hear(const QString& who) {
        return {this, [=, this](NativeAnswer answer) { heard << who + JToken(answer).ToJsonString(); }};
    }

    Jni::JniRuntime runtime{Machine(), SystemClassLoader(), {"fixture", "platform-id"}};
    // Initialized from `runtime`, so it must stay declared after it.
    const Java::Ref java = runtime.FindClass("fixture.Bridge");
    QStringList heard;
};

TEST_F(JvmTest, StartUpWaitsForTheHandshakeAndThenGoesOnInOrder) {
    OpenOnJava();
    // However long the handshake stays unanswered, nothing beyond these three lines may be sent.
    Advance(20);
    EXPECT_THAT(Notes(), ElementsAre("loadAll", "1", "10 1"));
    EXPECT_FALSE(Client::IsInited());

    Answer(1, R"({"Config": {"TypeName": "phone"}, "LoginData": {"type": "visitor", "deviceid": "d"}})");
    EXPECT_FALSE(Client::IsInited()) << "an answer waits for the next frame";
    Step();
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(Client::Ins->Config->TypeName, "phone");
    EXPECT_EQ(Client::Ins->Login->LoginData.value()["deviceid"].AsString(), "d");
    // The notifications come later in the list, but the adverts let the others go first.
    EXPECT_THAT(Notes().filter(QRegularExpression("^(37|20)$")), ElementsAre("37", "20"));

    // No Step is needed between raising and checking, because events are handled at once. The
    // second one is no object and must leave the first one's value in place.
    Raise("Config.Update", R"({"TypeName": "third"})");
    Raise("Config.Update", "no object");
    EXPECT_EQ(Client::Ins->Config->TypeName, "third");

    Client::Ins->RestartGame();
    StepFrames(3);
    EXPECT_THAT(Notes(), ElementsAre("1", "10 1")) << "a restart keeps the bridge and counts from 1";
    // Values of the wrong type count as absent. The start still completes, with an empty
    // configuration and nobody's login data.
    Answer(1, R"({"Config": 5, "LoginData": 5})");
    Step();
    EXPECT_TRUE(Client::IsInited());
    EXPECT_TRUE(Client::Ins->Config->NativeConfig.IsEmpty());
    EXPECT_FALSE(Client::Ins->Login->LoginData);
}

TEST_F(JvmTest, EveryCallReachesItsMethodWithItsArguments) {
    StartOnJava();
    NativeModule& n = Native();
    const JObject o{{"k", 1}};
    const NativeHandler cb = Hear("");
    // Each check takes the notes away, so a call must leave exactly one line. A handler uses up
    // one id: Login gets 3, and ShowVideoAds with two handlers gets 5 and 6. An empty handler is
    // sent as -1 and uses none, so ShowInterAds sends -1 and then 7.
    const auto reached = [this](const char* expected) { EXPECT_THAT(Notes(), ElementsAre(expected)); };

    // clang-format off
    n.Login({}, cb);                      reached("11 {} 3");
    n.Logout();                           reached("12");
    n.Order(o, cb);                       reached(R"(13 {"k":1} 4)");
    n.Restore(o, {});                     reached(R"(14 {"k":1} -1)");
    n.OpenUserCenter();                   reached("15");
    n.Quit();                             reached("16");
    // The tile lies outside the basic plane: it takes a surrogate pair in UTF-16, and JNI's
    // modified UTF-8 writes it differently from standard UTF-8. A wrong conversion would garble
    // it.
    n.OpenNativeView("象棋🀄");           reached("17 象棋🀄");
    n.Review();                           reached("18");
    n.MoreGame();                         reached("19");
    n.ShowVideoAds("p", cb, cb);          reached("22 p 5 6");
    n.ShowInterAds("p", {}, cb);          reached("23 p -1 7");
    n.ShowBannerAds("p");                 reached("24 p");
    n.HideBannerAds();                    reached("25");
    n.ShowNativeAds("p", "r");            reached("26 p r");
    n.HideNativeAds();                    reached("27");
    n.ShowFloatAds("p", "r");             reached("28 p r");
    n.HideFloatAds();                     reached("29");
    n.InitLeaderboard();                  reached("30");
    n.ShowLeaderboard("id");              reached("31 id");
    n.ReportLeaderboard("id", "7");       reached("32 id 7");
    n.Share("text", "image", "url");      reached("33 text image url");
    n.Vibrator(30, 200);                  reached("34 30 200");
    n.ConnectSNS("net", cb);              reached("35 net 8");
    n.UpdatePrice(o);                     reached(R"(38 {"k":1})");
    n.Home();                             reached("39");
    n.CheckSubscription(o, cb);           reached(R"(40 {"k":1} 9)");
    n.ShowBoxAds("p", "r");               reached("41 p r");
    n.HideBoxAds();                       reached("42");
    n.CameraScan(cb);                     reached("43 10");
    // The length of 3 is given because the zero byte would otherwise end the text. Java's bytes
    // are signed, so 0xff comes out as -1.
    n.SavePhoto(cb, "f", {"\1\0\xff", 3}); reached("44 11 f [1, 0, -1]");
    n.CheckCloudArchive("f", cb);         reached("45 f 12");
    n.UploadCloudArchive("f", cb);        reached("46 f 13");
    n.DownloadCloudArchive("f", cb);      reached("47 f 14");
    n.UpdateAdsConfig(o);                 reached(R"(48 {"k":1})");
    // clang-format on

    n.ReportEvent("bare");
    reached("2 bare {}");
    // Texts stay String even when they look like numbers, while whole numbers and fractions both
    // arrive as Double: 3 becomes 3.0.
    n.ReportEvent("won", {{"mode", "3"}, {"moves", 3}, {"share", 0.5}});
    reached("2 won {mode=String:3, moves=Double:3.0, share=Double:0.5}");
    // In a language that writes a decimal comma too.
    const QLocale before;
    for (const QLocale::Language language : {QLocale::Vietnamese, QLocale::French}) {
        QLocale::setDefault(QLocale(language));
        // The parameters come out in key order, not in the order given, so "big" precedes "share".
        n.ReportEvent("won", {{"share", 0.5}, {"big", 1.5e20}});
        reached("2 won {big=Double:1.5E20, share=Double:0.5}");
    }
    // The default locale belongs to the whole process and would otherwise leak into later tests.
    QLocale::setDefault(before);
    // A bool is passed as text with a capital letter, not as a Java Boolean.
    StatEvent::设置_背景音乐.Trigger({{"开启", true}});
    reached("2 设置_背景音乐 {开启=String:True}");

    EXPECT_EQ(n.GetChannelName(), "channel");
    EXPECT_EQ(n.GetPkgType(), "package");
    EXPECT_EQ(n.GetDeviceInfo()["model"].AsString(), "fixture");
    EXPECT_TRUE(n.IsVideoAdsReady("ready"));
    EXPECT_FALSE(n.IsVideoAdsReady(""));
}

TEST_F(JvmTest, AnAnswerComesOnceAFrameLaterAndAnEventAtOnce) {
    StartOnJava();
    Native().Login({}, Hear("login"));
    Native().CameraScan(Hear("scan"));
    const NativeHandler removed = Hear("removed");
    for (const NativeHandler& handler : {Hear("first"), removed, Hear("second")})
        Native().RegisterEvent("Ping", handler);
    // The list above holds copies, so this works only because a copy of a handler still counts as
    // the same one. The other two keep their order.
    Native().RemoveEvent("Ping", removed);

    // Only the first answer to id 3 counts. The text for id 4 is no object and arrives as null,
    // and 99 was never given out, so it is ignored.
    Answer(3, R"({"name": "帥🀄"})");
    Answer(3, R"({"name": "again"})");
    Answer(4, "cancelled");
    Answer(99, "{}");
    Raise("Ping", "{}");
    Raise("Unheard", "{}");
    // Before the next frame only the events have been heard; the answers are still waiting.
    EXPECT_THAT(heard, ElementsAre("first{}", "second{}"));
    heard.clear();
    Step();
    EXPECT_THAT(heard, ElementsAre("login" + JObject{{"name", "帥🀄"}}.ToJsonString(), "scannull"));
}

TEST_F(JvmTest, FailuresCrossNeitherWayUnnoticed) {
    StartOnJava();
    const auto throws = [](const char* text) { return ThrowsMessage<Java::Exception>(HasSubstr(text)); };
    EXPECT_THAT([] { Native().IsVideoAdsReady("broken"); },
                throws("IllegalArgumentException: no such placement"));
    EXPECT_THAT([this] { runtime.FindClass("fixture.Missing"); }, throws("ClassNotFoundException"));
    // No withhold takes a text, so the lookup by argument types fails before anything runs in
    // Java.
    EXPECT_THAT([this] { java->Call("withhold", {QString("wrong type")}); }, throws("no withhold"));
    // Takes away command 18, the one Review() sends, so that call must fail with the command's
    // name.
    java->Call("withhold", {18});
    EXPECT_THAT([] { Native().Review(); }, throws("NativeFunc review not found"));

    // A handler that throws must not keep the next one from running; its error goes to the log
    // instead.
    Native().RegisterEvent("Ping", {this, [](NativeAnswer) { throw std::runtime_error("boom"); }});
    Native().RegisterEvent("Ping", Hear("next"));
    // An event from another thread is refused with an exception that travels back through Java,
    // not queued for later.
    EXPECT_THAT([this] { java->Call("raiseFromAnotherThread", {QString("Ping")}); }, throws("game's thread"));
    Raise("Ping", "{}");
    ExpectLoggedError("boom");
    EXPECT_THAT(heard, ElementsAre("next{}"));

    // Java keeps the proxy after the client has gone.
    Quit();
    Raise("Ping", "{}");
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(JvmTest, TheDeviceIdIsCleanedAndThenKept) {
    // An id of nothing but zeros, or a blank one, is replaced by the "platform-id" given to the
    // runtime. Otherwise the spaces are removed, also those inside: " ab c " becomes "abc".
    for (const auto& [told, expected] : {std::pair("00000000-0000-0000-0000-000000000000", "platform-id"),
                                         {" ", "platform-id"},
                                         {" ab c ", "abc"}}) {
        // Without this, the id kept from the round before would win over the one now told.
        Tessel::Security::PrefstoreAES::SetString("UDID", "");
        StartOnJava(told);
        EXPECT_EQ(Native().GetDeviceID(), expected);
    }
    StartOnJava("another");
    EXPECT_EQ(Native().GetDeviceID(), "abc");
}

TEST_F(JvmTest, RemindersAreScheduledOnLeavingAndCancelledOnReturn) {
    StartOnJava();
    const auto evening = std::make_shared<NotificationInfo>(NotificationInfo{"a", "b", {.Hour = 20}});
    const auto unset = std::make_shared<NotificationInfo>(NotificationInfo{"a", "b", {}});
    // `evening` is added twice but may be scheduled only once.
    for (const auto& info : {evening, unset, evening})
        Client::Ins->Notification->AddRepeat(info);
    // Builds the line of command 36, with the time in milliseconds and whether it repeats daily.
    const auto call = [](qint64 secondsAhead, const char* daily) {
        return Format("36 a b {0} {1}", (StartSecond + secondsAhead) * 1000, daily);
    };

    // The single notice has AddSecond, which outweighs its Hour: 90 + 3600 = 3690. The daily ones
    // fall on full hours. The start is at 4 o'clock, so 20 o'clock lies 16 * 3600 seconds after
    // it, and `unset` takes the current hour, 4, which gives 0.
    Testing::VirtualClock::Get().SetUnixSeconds(StartSecond + 90);
    Client::Ins->Notification->Send({"a", "b", {.Hour = 1, .AddSecond = 3600}});
    Window().setWindowState(Qt::WindowMinimized);
    Window().setWindowState(Qt::WindowNoState);
    EXPECT_THAT(Notes(), ElementsAre(call(3690, "false"), call(16 * 3600, "true"), call(0, "true"), "37"));
    EXPECT_EQ(unset->Time.Hour, 4);
}

TEST_F(JvmTest, TheSocialButtonIsOfferedUntilItHasWorked) {
    StartOnJava();
    const QString qml = R"(Item { PrimaryButton { objectName: "join"; text: "Join"; SNSButton {} } })";
    Build(qml);
    Click("join");
    // A failed attempt leaves the button enabled, so the second click gets a fresh id, 4.
    Answer(3, "no object");
    WaitFor("Connect Failed");
    Click("join");
    Answer(4, R"({"Status": true})");
    Step();
    EXPECT_FALSE(Get("join")->isEnabled());
    EXPECT_THAT(Notes(), ElementsAre("35 Facebook 3", "35 Facebook 4"));

    // Success outlasts the client: after a new start the button is disabled from the beginning.
    StartOnJava();
    Build(qml);
    EXPECT_FALSE(Get("join")->isEnabled());
}

TEST_F(JvmTest, TheBackKeyQuitsOnAndroidWhenNoScreenTakesIt) {
    // The handshake stays unanswered, so no screen of the game is there to take the key, and
    // quitting is what remains: command 16.
    OpenOnJava();
    Build("Item { NativeBackPress {} }");
    Notes();
    Press(Qt::Key_Escape);
    EXPECT_THAT(Notes(), ElementsAre("16"));
}

} // namespace
