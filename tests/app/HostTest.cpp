/*
 * Tests the desktop host behind the game's native calls: its settings file, the visitor identity,
 * the features it refuses, web links and the sample store. Answers are turned into JSON text and
 * kept in arrival order in one list, so refusals, events and payments are all compared in the same
 * way. The store tests create an order on the platform, hand its data to the store and then ask
 * the platform what was paid.
 */
#include "app/AppTest.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/store/WebAddress.h"
#include "framework/text/LString.h"
#include "host/HostSettings.h"
#include "platform/bridge/NativeModule.h"
#include "platform/zenta/ZentaCenter.h"
#include "platform/zenta/ZentaConfig.h"
#include "support/Remote.h"
#include "toolkit/Files.h"

using namespace GameClient;
using testing::ElementsAre;

namespace {

class HostTest : public Testing::AppTest {
protected:
    static NativeModule& Native() { return *Client::Ins->Native; }
    // An empty answer is recorded too, as the text null, which is how a refusal looks in the tests
    // below.
    NativeHandler Hear() {
        return {this, [this](NativeAnswer answer) { heard << JToken(answer).ToJsonString(); }};
    }

    QStringList heard;
};

TEST_F(HostTest, TheSplashStaysUntilALateAnswerAndARestartForgetsTheOldOne) {
    Open({.host = {{"InitDelay", 10}, {"Config", JObject{{"GameTip", "Hello"}}}}});
    Advance(6);
    Client::Ins->RestartGame();
    // Fifteen seconds after the launch the first answer, due at ten, has passed, but the restart
    // began a new wait of ten. That one ends during the next 1.2 seconds, since 9 + 1.2 is just
    // over 10.
    Advance(9);
    EXPECT_FALSE(Client::IsInited());
    EXPECT_TRUE(Sees("splash"));

    Advance(1.2);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_FALSE(Sees("splash"));
    EXPECT_EQ(Client::Ins->Config->GameTip, "Hello");
    EXPECT_EQ(Client::Ins->Config->TypeName, "desktop");
}

TEST_F(HostTest, AFaultySettingsFileIsNamedAndLeftAlone) {
    // Cut short, not an object, a Config that is no object, and a key in the wrong case: each must
    // stop the launch.
    for (const QByteArray text : {"{", "[]", R"({"Config": 5})", R"({"config": {}})"}) {
        Toolkit::Files::Write(Host::HostSettings::FilePath(), text);
        EXPECT_THAT([this] { Open(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("host.json")))
            << text.toStdString();
        // The file keeps its text byte for byte; a failed launch must not replace it with
        // defaults.
        EXPECT_EQ(Toolkit::Files::Read(Host::HostSettings::FilePath()), text);
    }
}

TEST_F(HostTest, EachDataFolderIsOneVisitorForGood) {
    Start();
    const QString device = Native().GetDeviceID();
    Start();
    Native().Login({{"deviceid", Native().GetDeviceID()}}, Hear());
    Native().RegisterEvent("User.Logout", Hear());
    Step();
    Native().Logout();
    Step();
    // The login answer carries the identity read in the first start, and the logout arrives
    // through the registered event.
    EXPECT_THAT(heard, ElementsAre(R"({"type":"visitor","deviceid":")" + device + "\"}", "{}"));

    const QTemporaryDir other;
    Start({.options = {.dataDir = other.path()}});
    EXPECT_NE(Native().GetDeviceID(), device);
    // The game must let go of the folder before `other` deletes it at the end of the scope.
    Quit();
}

TEST_F(HostTest, WhatADesktopLacksFailsAloud) {
    Start();
    NativeModule& native = Native();
    // Six of these seven calls take a handler, hence six answers; Review has none.
    native.ConnectSNS("net", Hear());
    native.CameraScan(Hear());
    native.SavePhoto(Hear(), "file", "image");
    native.CheckCloudArchive("file", Hear());
    native.UploadCloudArchive("file", Hear());
    native.DownloadCloudArchive("file", Hear());
    native.Review();
    Step();
    // A social network is not connected, which the store channel's edition hears as a plain refusal.
    EXPECT_EQ(heard, QStringList({R"({"Status":false})", "null", "null", "null", "null", "null"}));
    EXPECT_TRUE(Sees("Not available on this device"));
}

class SampleStoreTest : public HostTest {
protected:
    /// An answer of the platform service, as the game gets it.
    static JToken AskPlatform(const QString& action, JObject params) {
        params["udid"] = Tessel::ZentaCenter::ZentaCenter::AppConfig->UDID();
        params["uid"] = Tessel::ZentaCenter::ZentaCenter::CurUid;
        // Optional, because null is itself a possible answer and must not look like no answer yet.
        std::optional<JToken> answer;
        // The callback writes to a local by reference, so the function may not return before the
        // answer is in; the wait below sees to that. An error takes the place of the result.
        Tessel::ZentaCenter::ZentaCenter::RequestAPI(
            action, params,
            {Toolkit::Process(),
             [&](const Tessel::ZentaCenter::ErrorText&, const Tessel::ZentaCenter::ErrorText& error,
                 const JToken& result) { answer = error ? JToken(*error) : result; }});
        WaitUntil([&] { return answer.has_value(); });
        return *answer;
    }
    /// The pay data that the game hands the store for one unit of the product.
    static JObject PayData(int product) {
        const JToken order =
            AskPlatform("Order.CreateOrder", {{"id", product}, {"count", 1}, {"payType", ""}});
        return {{"id", product},
                {"name", "Basket of Bamboo"},
                {"orderId", order["orderId"]},
                {"usPrice", order["usPrice"]},
                {"cnPrice", order["cnPrice"]},
                {"count", 1},
                {"ext", order["ext"]}};
    }
    static int Waiting() { return AskPlatform("Order.GetPayResult", {}).OptArray().Count(); }
};

TEST_F(SampleStoreTest, ItSaysItIsASampleShowsTheRecordedPriceAndPaysOnlyOnPay) {
    StartLoggedIn();
    Native().Order(PayData(2), Hear());
    WaitFor("Sample purchase - no money moves");
    EXPECT_TRUE(Sees("Basket of Bamboo"));
    EXPECT_TRUE(Sees("$4.99"));
    Native().Order(PayData(2), Hear());
    Step();
    // The only answer so far belongs to the second order: refused at once, while the first still
    // waits in its dialog.
    EXPECT_THAT(heard, ElementsAre("null"));
    Click("Cancel");
    WaitUntil([&] { return heard.size() == 2; });
    EXPECT_EQ(heard[1], "null");
    EXPECT_EQ(Waiting(), 0);

    // Kept for a second use below, since a fresh call would create another order.
    const JObject payData = PayData(2);
    Native().Order(payData, Hear());
    WaitFor("Pay");
    Click("Pay");
    WaitUntil([&] { return heard.size() == 3; });
    EXPECT_EQ(heard[2], JObject({{"orderId", payData["orderId"]}, {"paid", true}}).ToJsonString());
    EXPECT_FALSE(Sees("Sample purchase - no money moves"));
    EXPECT_EQ(Waiting(), 1);
    // The token pays once.
    Native().Order(payData, Hear());
    WaitFor("Pay");
    Click("Pay");
    WaitUntil([&] { return heard.size() == 4; });
    // Paying the same order again answers null, and the platform still counts one.
    EXPECT_EQ(heard[3], "null");
    EXPECT_EQ(Waiting(), 1);
}

TEST_F(SampleStoreTest, ItLabelsThePricesAndRestoresOnlyWhatThePlatformHolds) {
    StartLoggedIn();
    Native().RegisterEvent("IAP.Update", Hear());
    Native().UpdatePrice({{"xiangqi.bamboo.60", 0}, {"xiangqi.removeads.30", 1}});
    WaitUntil([&] { return !heard.isEmpty(); });
    EXPECT_EQ(heard[0],
              R"json({"xiangqi.bamboo.60":"$0.99 (sample)","xiangqi.removeads.30":"$2.99 (sample)"})json");

    Native().Restore({{"id", 14}, {"uid", Tessel::ZentaCenter::ZentaCenter::CurUid}}, Hear());
    Native().CheckSubscription({{"id", 14}}, Hear());
    WaitUntil([&] { return heard.size() == 3; });
    // The prices came first and null must come last, so the answer with IsAvailable is the one
    // between them.
    EXPECT_THAT(heard, ElementsAre(testing::_, testing::_, "null"));
    EXPECT_THAT(heard, testing::Contains(R"({"IsAvailable":false})"));
}

TEST_F(SampleStoreTest, TheDialogFitsEveryLanguageAndTheRemote) {
    for (const QString language : {"zh", "zht", "en", "vi"}) {
        for (const bool tv : {false, true}) {
            StartLoggedIn({.options = {.tv = tv}, .language = language});
            Native().Order(PayData(2), Hear());
            WaitFor(LocalizedUtil::t(LString::HOST_SAMPLE_STORE));
            // Only the language zh sees yuan; zht gets the dollar price like the others.
            EXPECT_TRUE(Sees(language == "zh" ? "¥30" : "$4.99"));
            Picture("store/" + language + (tv ? "-tv" : "-upright"));
            tv ? Testing::Remote::Choose(LocalizedUtil::t(LString::HOST_SAMPLE_CANCEL))
               : Click(LocalizedUtil::t(LString::HOST_SAMPLE_CANCEL));
            WaitUntil([&] { return !heard.isEmpty(); });
            EXPECT_THAT(std::exchange(heard, {}), ElementsAre("null"));
        }
    }
}

TEST_F(SampleStoreTest, TheHostSettingTurnsPurchasesOff) {
    StartLoggedIn({.host = {{"Config", JObject{{"SupportIAP", false}}}}});
    EXPECT_FALSE(Client::Ins->Config->SupportIAP);
    Native().Order(PayData(2), Hear());
    Native().UpdatePrice({{"xiangqi.bamboo.60", 0}});
    // One step is enough: with purchases off no dialog opens, and the null comes without a choice
    // by the player.
    Step();
    EXPECT_THAT(heard, ElementsAre("null"));
    EXPECT_FALSE(Sees("Sample purchase - no money moves"));
}

TEST_F(HostTest, OnlyWebPagesOpenAndQuitClosesTheWindow) {
    Start();
    // While this object lives, pages that would open in a browser land in the list instead.
    const Tessel::Http::WebAddress::Interceptor browser([this](const QString& url) { heard << url; });
    Native().OpenNativeView("file:///etc/passwd");
    ExpectLoggedError("Refused to open");
    Native().OpenNativeView("https://example.org/terms");
    // The file address left no trace here: it was refused before it reached the browser.
    EXPECT_THAT(heard, ElementsAre("https://example.org/terms"));

    Native().Quit();
    Step();
    EXPECT_FALSE(Window().isVisible());
}

} // namespace
