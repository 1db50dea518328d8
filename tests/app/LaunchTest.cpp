#include "app/AppTest.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/text/Localization.h"
#include "toolkit/Files.h"

#include <QCoreApplication>
#include <QProcess>

using GameClient::Client;
using Tessel::Localization::LanguageEnum;

namespace {

using LaunchTest = Testing::AppTest;

TEST_F(LaunchTest, TheSplashGivesWayToTheClientOfTheChosenEdition) {
    Open({.options = {.tv = true}});
    EXPECT_TRUE(Sees("splash"));
    WaitUntil(Client::IsInited);

    EXPECT_FALSE(Sees("splash"));
    EXPECT_TRUE(Client::Ins->Config->TVMode);
    EXPECT_NE(Client::Ins->Config->Version, "") << "the enciphered build resource was not read";
}

TEST_F(LaunchTest, TheStoredLanguageWinsAndAnUnknownOneGivesEnglish) {
    for (const auto& [stored, expected] : {std::pair("ZHT", LanguageEnum::zht),
                                           {"fr", LanguageEnum::fr},
                                           {"unkonwn", LanguageEnum::en},
                                           {"klingon", LanguageEnum::en}}) {
        Start({.language = stored});
        EXPECT_EQ(Tessel::Localization::Localization::Language(), expected) << stored;
    }
}

TEST_F(LaunchTest, AWrongFlagOrADataFolderInUseGetsOneLineAndAFailure) {
    Start();
    const std::pair<QStringList, QString> cases[] = {
        {{"--colour"}, "colour"},
        {{"stray"}, "stray"},
        {{"--size"}, "size"},
        {{"--size", "10x10"}, "10x10"},
        {{"--server", "http://127.0.0.1:1"}, "ws://"},
        {{"--services", "ftp://127.0.0.1"}, "http"},
        {{"--data-dir", "/dev/null/game"}, "Cannot write"},
        {{"--data-dir", Toolkit::Files::DataFolder()}, "in use"},
    };
    for (const auto& [arguments, hint] : cases) {
        QProcess game;
        game.start(QCoreApplication::applicationDirPath() + "/xiangqi", arguments);
        ASSERT_TRUE(game.waitForFinished(60'000));
        const QString said = game.readAllStandardError();
        EXPECT_EQ(game.exitCode(), 1) << said.toStdString();
        EXPECT_TRUE(said.contains(hint) && said.count('\n') == 1) << said.toStdString();
    }
}

} // namespace
