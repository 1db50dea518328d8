/*
 * Checks that the updater finds a new version or a patch offered by the local service's
 * configuration, and when it acts on it. Offer writes that configuration, so it has to come before
 * the check that should see it. ModMenu::passUpdateTime is static and becomes nonzero once a check
 * has been made, which the tests wait for.
 */
#include "app/AppTest.h"
#include "client/core/ModMenu.h"
#include "framework/store/UpdateManager.h"
#include "framework/store/WebAddress.h"
#include "online/screens/ScoreRuleDialog.h"
#include "support/LoopbackServer.h"
#include "toolkit/Files.h"

#include <QCryptographicHash>

using Tessel::Update::UpdateManager;
using UI::ModMenu;

namespace {

/// The start-up switches the updater off, so these tests switch it on, against the real local service.
class UpdateCheckTest : public Testing::AppTest {
protected:
    static constexpr int Version = 100;

    UpdateCheckTest() {
        StartLoggedIn();
        // Must follow the start, which would otherwise switch the updater off again.
        UpdateManager::Ins().Init(Version, true);
    }

    static void Offer(const JObject& settings) {
        Toolkit::Files::Write(Toolkit::Files::DataFolder() + "/server/config.json",
                              settings.ToString().toUtf8());
    }
};

TEST_F(UpdateCheckTest, ANewVersionIsFoundOnAResumeThreeHoursAfterTheLastCheck) {
    QStringList opened;
    // Collects the addresses to be opened while it lives; the list is declared first so that it
    // outlives it.
    const Tessel::Http::WebAddress::Interceptor browser([&](const QString& url) { opened << url; });
    ModMenu::Ins->CheckUpdateIfNeed();
    WaitUntil([] { return ModMenu::passUpdateTime != 0; });

    Offer({{"mainPackage", JObject{{"Version", Version + 1}, {"URL", "https://example.org/new"}}}});
    // Moves the last check back by 10801 seconds, one more than three hours, so that the resume
    // checks again.
    ModMenu::passUpdateTime -= 3 * 3600 + 1;
    Toolkit::Stage::Ins->OnPause(false);
    WaitUntil([&] { return !opened.isEmpty(); });
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/new"));
}

TEST_F(UpdateCheckTest, APatchRestartsTheGameOnlyOnceTheMainMenuIsOnTop) {
    const QByteArray content = "new puzzles";
    Testing::LoopbackServer files;
    files.Serve("/puzzles-1", content);
    const QString md5 = QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
    // The placeholders take the patch's name and version, so the client asks for /puzzles-1. The
    // MD5 is that of the content served.
    Offer({{"patch",
            JObject{{"Version", Version},
                    {"PatchVersion", 1},
                    {"URL", files.Url("/") + "{0}-{1}"},
                    {"Patches", JObject{{"puzzles", JObject{{"Version", 1}, {"Size", 1}, {"MD5", md5}}}}}}}});

    // A QPointer becomes null when its object is destroyed, which shows whether the restart has
    // replaced the menu.
    const QPointer<ModMenu> firstRun = ModMenu::Ins;
    UI::ScoreRuleDialog::Show(UI::ScoreRuleDialog::RankRules);
    ModMenu::Ins->CheckUpdateIfNeed();
    WaitUntil([] { return ModMenu::passUpdateTime != 0; });
    Advance(1);
    EXPECT_EQ(files.Count("/puzzles-1"), 1);
    // The patch has been downloaded, but the rules dialog still covers the menu, so no restart
    // yet.
    ASSERT_TRUE(firstRun);

    Click("close");
    StepFrames(3);
    EXPECT_FALSE(firstRun);
    WaitForLogin();
}

} // namespace
