/*
 * Launches the game in different ways and checks what comes of it: the splash and window of each
 * edition, the data folder, the language, damaged tables and wrong arguments. Tests run the app
 * inside the test process, except where the environment or the exit code matters and the xiangqi
 * program itself is started. Damaged tables are planted as patch files in the download folder,
 * which the game reads in place of its built-in ones.
 */
#include "app/AppTest.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/store/PatchBundle.h"
#include "framework/store/ResManager.h"
#include "framework/text/Localization.h"
#include "framework/text/TextFontReassign.h"
#include "toolkit/Files.h"
#include "toolkit/Stage.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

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

TEST_F(LaunchTest, TheWindowIsNamedAndStandsUprightUnlessItIsTheTvEdition) {
    Quit();
    for (const bool tv : {false, true}) {
        // Made without a size, so the game's own default shape is under test; Open would have
        // filled in the reference size.
        const App::Application app({.tv = tv});
        const QQuickWindow& window = Toolkit::Stage::Ins->Window();
        EXPECT_EQ(window.title(), "象棋 Xiangqi");
        EXPECT_FALSE(window.icon().isNull());
        EXPECT_EQ(window.width() > window.height(), tv);
        EXPECT_LT(window.minimumSize().width(), window.width()) << "it can be made smaller";
        EXPECT_GT(window.maximumSize().height(), window.height()) << "and larger";
    }
}

TEST_F(LaunchTest, WithoutAFolderOfItsOwnTheGameKeepsItsDataInTheUsersDataFolder) {
    const QTemporaryDir home;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the user's data folder at a temporary one, so the real saved data stays untouched.
    environment.insert("XDG_DATA_HOME", home.path());
    game.setProcessEnvironment(environment);
    game.start(QCoreApplication::applicationDirPath() + "/xiangqi");
    // Also ends when the process has died, so a failed start is reported with its error text
    // instead of being waited out.
    WaitUntil([&] {
        return QFile::exists(home.filePath("xiangqi/game.lock")) || game.state() == QProcess::NotRunning;
    });
    EXPECT_EQ(game.state(), QProcess::Running) << game.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(home.filePath("xiangqi/game.lock")));
    game.kill();
    // Waits for the killed process to be gone before its folder is deleted.
    game.waitForFinished();
}

TEST_F(LaunchTest, TheStoredLanguageWinsAndAnUnknownOneGivesEnglish) {
    struct Case {
        const char* stored;
        LanguageEnum language;
        /// The face behind the theme's Chinese body font: Latin scripts get the plain one instead.
        const char* bodyFace;
    };
    // The capitals of ZHT do not matter; unkonwn and klingon both end in English, with the same
    // face as vi.
    for (const auto& [stored, language, bodyFace] : {Case{"ZHT", LanguageEnum::zht, "Noto Sans CJK TC"},
                                                     {"fr", LanguageEnum::fr, "Noto Sans CJK SC"},
                                                     {"unkonwn", LanguageEnum::en, "Noto Sans CJK JP"},
                                                     {"vi", LanguageEnum::vi, "Noto Sans CJK JP"},
                                                     {"zh", LanguageEnum::zh, "Noto Sans CJK SC"},
                                                     {"klingon", LanguageEnum::en, "Noto Sans CJK JP"}}) {
        Start({.language = stored});
        EXPECT_EQ(Tessel::Localization::Localization::Language(), language) << stored;
        EXPECT_EQ(TextFontReassign::Request("Font/zhunYuan"), bodyFace) << stored;
        EXPECT_EQ(TextFontReassign::Request("Font/kai"), "LXGW WenKai") << stored;
    }
}

TEST_F(LaunchTest, ABrokenTableStopsOnTheSplashWithTheRowsName) {
    // Starts from the built-in table, so that the one row is all that is wrong.
    JObject data =
        JObject::OptParse(QString::fromUtf8(Toolkit::Files::Read(":/assets/en/Data.json").value()));
    // The loop variable is a copy, but it refers to the same data: the new value turns up in
    // data.ToString() below.
    for (JToken row : data["MiscConfig"].AsArray()) {
        if (row["Key"].AsString() == "RankModeCost")
            row["Value"] = "300;400";
    }
    const QString patch = Tessel::Update::ResManager::FullDownloadDir() + "en_!_Data";
    Toolkit::Files::Write(patch, PatchBundle({{"Data.json", data.ToString().toUtf8()}}));

    Open({.language = "en"});
    // Start would wait in vain here, since the modules never become ready; a fixed stretch of time
    // has to do.
    Advance(3);
    ExpectLoggedError("RankModeCost");
    EXPECT_TRUE(Sees("splash"));
    EXPECT_FALSE(Client::IsInited());
    EXPECT_TRUE(
        Sees("The game cannot start: MiscConfig: the row RankModeCost is not a list of whole numbers"));
    Picture("launch/broken-table");
}

TEST_F(LaunchTest, AnUnreadableTableGivesTheModulesNoneAndTheStartGoesOn) {
    const QString patch = Tessel::Update::ResManager::FullDownloadDir() + "en_!_Data";
    struct Case {
        const char* language;
        /// The language's tables, as a patch gives them.
        QByteArray tables;
        const char* logged;
    };
    // One text breaks off in the middle, the other is sound JSON but a list; each gets its own
    // message.
    for (const auto& [language, tables, logged] :
         {Case{"en", "{ \"MiscConfig\": [", "The tables en/Data cannot be read"},
          {"en", "[1, 2]", "The tables en/Data are not an object"}}) {
        SCOPED_TRACE(language);
        Toolkit::Files::Write(patch, PatchBundle({{"Data.json", tables}}));
        Open({.language = language});
        WaitUntil([] { return Client::IsInited(); });
        EXPECT_FALSE(Sees("splash"));

        ExpectLoggedError(logged);
        // Allowed, not demanded: with no tables a module may complain about its own.
        AllowLoggedError("MiscConfig: the table is missing");
    }
}

TEST_F(LaunchTest, AWrongFlagOrADataFolderInUseGetsOneLineAndAFailure) {
    // This game holds the data folder for the whole test; the last case needs it in use.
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
        // The limit is in real time, as the other process does not follow the virtual clock.
        ASSERT_TRUE(game.waitForFinished(60'000));
        const QString said = game.readAllStandardError();
        EXPECT_EQ(game.exitCode(), 1) << said.toStdString();
        EXPECT_TRUE(said.contains(hint) && said.count('\n') == 1) << said.toStdString();
    }
}

} // namespace
