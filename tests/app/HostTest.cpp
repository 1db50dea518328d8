#include "app/AppTest.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/store/WebAddress.h"
#include "host/HostSettings.h"
#include "platform/bridge/NativeModule.h"
#include "toolkit/Files.h"

using namespace GameClient;
using testing::ElementsAre;

namespace {

class HostTest : public Testing::AppTest {
protected:
    static NativeModule& Native() { return *Client::Ins->Native; }
    NativeHandler Hear() {
        return {this, [this](NativeAnswer answer) { heard << JToken(answer).ToJsonString(); }};
    }

    QStringList heard;
};

TEST_F(HostTest, TheSplashStaysUntilALateAnswerAndARestartForgetsTheOldOne) {
    Open({.host = {{"InitDelay", 10}, {"Config", JObject{{"GameTip", "Hello"}}}}});
    Advance(6);
    Client::Ins->RestartGame();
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
    for (const QByteArray text : {"{", "[]", R"({"Config": 5})", R"({"config": {}})"}) {
        Toolkit::Files::Write(Host::HostSettings::FilePath(), text);
        EXPECT_THAT([this] { Open(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("host.json")))
            << text.toStdString();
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
    EXPECT_THAT(heard, ElementsAre(R"({"type":"visitor","deviceid":")" + device + "\"}", "{}"));

    const QTemporaryDir other;
    Start({.options = {.dataDir = other.path()}});
    EXPECT_NE(Native().GetDeviceID(), device);
    Quit();
}

TEST_F(HostTest, WhatADesktopLacksFailsAloud) {
    Start();
    NativeModule& native = Native();
    native.Order({}, Hear());
    native.Restore({}, Hear());
    native.CheckSubscription({}, Hear());
    native.ConnectSNS("net", Hear());
    native.CameraScan(Hear());
    native.SavePhoto(Hear(), "file", "image");
    native.CheckCloudArchive("file", Hear());
    native.UploadCloudArchive("file", Hear());
    native.DownloadCloudArchive("file", Hear());
    native.Review();
    Step();
    EXPECT_EQ(heard, QStringList(9, "null"));
    EXPECT_TRUE(Sees("Not available on this device"));
}

TEST_F(HostTest, OnlyWebPagesOpenAndQuitClosesTheWindow) {
    Start();
    const Tessel::Http::WebAddress::Interceptor browser([this](const QString& url) { heard << url; });
    Native().OpenNativeView("file:///etc/passwd");
    ExpectLoggedError("Refused to open");
    Native().OpenNativeView("https://example.org/terms");
    EXPECT_THAT(heard, ElementsAre("https://example.org/terms"));

    Native().Quit();
    Step();
    EXPECT_FALSE(Window().isVisible());
}

} // namespace
