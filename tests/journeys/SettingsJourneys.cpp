/*
 * Drives the client's settings and the dialogs behind them, then compares what the toggles show
 * with what the audio players and the preference store hold. A second BeginIn within a test plays
 * the part of the next launch: it is given an empty language, so the client has to go by what the
 * earlier run left behind. The feedback test also acts as the server's operator, by running the
 * server program on the embedded server's data.
 */
#include "client/core/Client.h"
#include "client/menu/MainBoard.h"
#include "client/menu/settings/ReportDialog.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/store/WebAddress.h"
#include "framework/text/Localization.h"
#include "framework/ui/media/AudioManager.h"
#include "journeys/Journey.h"
#include "support/Items.h"
#include "support/RunProgram.h"
#include "toolkit/Files.h"
#include "toolkit/widgets/Toggle.h"

#include <QCoreApplication>

using namespace Tessel::Localization;
using Tessel::Security::PrefstoreAES;
using testing::ElementsAre;
using UI::MainBoard;

namespace {

/// Runs a command of the server's operator on the embedded server's data, and gives what it prints.
QString Operate(const QStringList& command) {
    return Testing::RunProgram(QCoreApplication::applicationDirPath() + "/xiangqi-server",
                               QStringList{"--data-dir", Toolkit::Files::DataFolder() + "/server"} + command);
}

/// Each runs twice: by touch, and on TV by the remote's keys alone.
class SettingsJourney : public Testing::Journey, public testing::WithParamInterface<bool> {
protected:
    void BeginIn(const QString& language, const JObject& config = {}) {
        Begin({.options = {.tv = GetParam()}, .language = language, .host = {{"Config", config}}});
    }

    // Shown, InForce and the expected lists are matched to these names by index, so a new switch
    // has to take the same place in all of them.
    static inline const QStringList switches{"music", "sfx", "voice", "hint", "aiFirst", "strangers"};

    static QList<bool> Shown() {
        QList<bool> states;
        for (const QString& name : switches)
            states += Get<Toolkit::Toggle>(name)->IsOn();
        return states;
    }

    /// What the rest of the game goes by.
    static QList<bool> InForce() {
        // The three sound switches count as on while their volume is above 0. The other three come
        // from the store, where the second argument stands in for a value that was never saved;
        // those defaults match the states a first launch is expected to show.
        const UI::AudioManager& audio = *UI::AudioManager::Ins;
        return {audio.MusicPlayer.Vol() > 0,
                audio.SfxPlayer.Vol() > 0,
                audio.VoicePlayer.Vol() > 0,
                PrefstoreAES::GetBool("ShowHint", true),
                PrefstoreAES::GetBool("AiFirst", false),
                PrefstoreAES::GetBool("AllowStranger", true)};
    }

    static void TurnWheel(QPointF at) {
        // An angle of 120 is one notch of a common wheel, so -360 turns it three notches down.
        QWheelEvent event(at, at, {}, {0, -360}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        // A hand-made event has no time of its own, so it gets the clock's milliseconds, wrapped
        // every 1000 seconds.
        event.setTimestamp(quint64(Toolkit::Time::UnixMillis()) % 1000000);
        QCoreApplication::sendEvent(&Window(), &event);
        Advance(1);
    }

    /// Pages down through the help, picturing every page, until it shows its last rule whole.
    void ReadHelp() {
        const QRectF pane = Testing::SceneRect(Get("rules"));
        for (int page = 1;; ++page) {
            Snapshot("help", QString::number(page));
            // The last rule counts as whole once its bottom edge is inside the pane, with one unit
            // of tolerance.
            if (Testing::SceneRect(Get("lastRule")).bottom() <= pane.bottom() + 1)
                return;
            // Bounds the loop: if page 12 is pictured and the last rule is still cut off, the test
            // fails instead of paging forever. The assertion leaves only this method, so the
            // calling test goes on with its next line.
            ASSERT_LT(page, 12);
            if (GetParam())
                Press(Qt::Key_Down);
            else
                TurnWheel(pane.center());
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, SettingsJourney, testing::Bool(),
                         [](const auto& test) { return test.param ? "ByRemote" : "ByTouch"; });

TEST_P(SettingsJourney, SwitchesThroughAllFourLanguagesAndKeepsTheLast) {
    // Starting in Vietnamese makes each pass a real change, from vi to zh at first and from en to
    // vi at the end.
    BeginIn("vi");
    for (const auto& [language, settings] :
         {std::pair("zh", "设置"), {"zht", "設定"}, {"en", "Settings"}, {"vi", "Cài đặt"}}) {
        SwitchLanguage(language);
        EXPECT_TRUE(Sees(settings));
        Snapshot("menu", "main");

        Choose("settingsButton");
        Snapshot("menu", "settings");
        Choose("language");
        EXPECT_TRUE(Get<Toolkit::Toggle>(language)->IsOn());
        Snapshot("menu", "language");
        // One Back leaves the languages and the next the settings, so the following pass starts
        // from the main menu again.
        Back();
        Back();
    }
    SwitchLanguage("zht");
    // The empty language leaves the choice to what was kept; zht differs from the language that
    // the test began with, so falling back to that one would be noticed.
    BeginIn({});
    EXPECT_EQ(Localization::Language(), LanguageEnum::zht);
}

TEST_P(SettingsJourney, ALanguageWithoutAToggleStaysWhenNoneIsChosen) {
    BeginIn("fr");
    // The pointer turns null when the old menu is destroyed. Waiting for that first keeps
    // WaitForMainMenu from being satisfied by the menu that is about to go.
    const QPointer oldMenu = MainBoard::Group;
    for (const char* control : {"settingsButton", "language", "switchButton"})
        Choose(control);
    WaitUntil([&] { return !oldMenu; });
    WaitForMainMenu();
    EXPECT_EQ(Localization::Language(), LanguageEnum::fr);
}

TEST_P(SettingsJourney, EachSwitchChangesItsOwnSettingWhichTheNextLaunchFinds) {
    const auto musicPlays = [] { return UI::AudioManager::Ins->MusicPlayer.Source().IsPlaying(); };
    BeginIn("en");
    WaitUntil(musicPlays);
    Choose("settingsButton");
    // In the order of `switches`: only "aiFirst" is off at the first launch.
    QList<bool> expected{true, true, true, true, false, true};
    EXPECT_EQ(Shown(), expected);

    for (qsizetype i = 0; i < switches.size(); ++i) {
        Choose(switches[i]);
        // One entry flips per pass and the whole list is compared, so a switch that also moved
        // another's setting fails here. After "music" the list is false, true, true, true, false,
        // true; after the last pass each entry is the opposite of where it began.
        expected[i] = !expected[i];
        EXPECT_EQ(InForce(), expected) << switches[i].toStdString();
    }
    EXPECT_FALSE(musicPlays());
    Snapshot("menu", "settings-changed");

    BeginIn({});
    Choose("settingsButton");
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(InForce(), expected);
    EXPECT_FALSE(musicPlays());
    // Music that was off since launch has to start playing when its switch is turned on, not just
    // store the setting.
    Choose("music");
    WaitUntil(musicPlays);
}

TEST_P(SettingsJourney, ReadsTheHelpToItsEndInEveryLanguage) {
    for (const char* language : {"zh", "zht", "en", "vi"}) {
        BeginIn(language);
        Choose("settingsButton");
        Choose("help");
        ReadHelp();
        Back();
        // One Back closes the help alone and leaves the settings open beneath it.
        EXPECT_FALSE(Sees("IntroDialog"));
        EXPECT_TRUE(Sees("SettingDialog"));
    }
}

TEST_P(SettingsJourney, SendsFeedbackAndFollowsTheRedPointToItsAnswer) {
    BeginIn("en");
    UI::ReportDialog::Show();
    Snapshot("menu", "report");
    // Nothing has been typed yet, so this first send only brings up a message; the one after the
    // typing goes through and returns to the main menu.
    Choose("send");
    EXPECT_TRUE(Sees(Text("REPORT_DIALOG_ON_CONFIRM_CLICK")));
    Choose("draft");
    Type("More puzzles please");
    Press(Qt::Key_Return);
    Choose("send");
    WaitForMainMenu();
    EXPECT_TRUE(Sees(Text("REPORT_DIALOG_ON_CONFIRM_CLICK_1")));
    EXPECT_FALSE(Sees("feedbackDot"));

    EXPECT_TRUE(Operate({"--feedback"}).contains("More puzzles please"));
    Operate({"--answer", "1", "They are on their way"});
    // The answer was given from outside the client, which begins anew here before the red point is
    // awaited.
    BeginIn({});
    WaitFor("feedbackDot");
    Snapshot("menu", "unread");

    QStringList pages;
    // While this object lives, addresses that the client opens end up in `pages`. Only the path is
    // kept, so the comparison ignores host and query.
    const Tessel::Http::WebAddress::Interceptor browser(
        [&](const QString& url) { pages += QUrl(url).path(); });
    Choose("settingsButton");
    EXPECT_TRUE(Sees("unreadDot"));
    for (const char* link : {"feedback", "terms", "privacy"})
        Choose(link);
    EXPECT_THAT(pages, ElementsAre("/feedback", "/ucenter/user/license.html", "/ucenter/user/privacy.html"));
    // Opening the feedback page is what marks the answer as read: the point goes here, and then on
    // the main menu too.
    EXPECT_FALSE(Sees("unreadDot"));
    Back();
    EXPECT_FALSE(Sees("feedbackDot"));
}

TEST_P(SettingsJourney, TheBackKeyClosesDialogsAndThenAsksBeforeItQuits) {
    BeginIn("en");
    Choose("settingsButton");
    Back();
    EXPECT_TRUE(MainBoard::InMainBoard) << "one press closed the settings and asked as well";

    Back();
    EXPECT_TRUE(Sees(Text("Quit_Game")));
    Snapshot("menu", "quit");
    // A second Back while the question is open dismisses it without quitting, so the Back after it
    // asks afresh.
    Back();
    EXPECT_TRUE(MainBoard::InMainBoard);
    Back();
    Choose("cancel");
    EXPECT_TRUE(MainBoard::InMainBoard && Window().isVisible());

    Back();
    Choose("confirm");
    EXPECT_FALSE(Window().isVisible());
}

TEST_P(SettingsJourney, AnAppThatHandlesQuittingIsNotAskedTwice) {
    BeginIn("en", {{"SupportQuit", true}});
    Choose("settingsButton");
    Back();
    EXPECT_TRUE(Window().isVisible());
    // With SupportQuit set, this Back closes the window at once, where the test above had to
    // choose "confirm" first.
    Back();
    EXPECT_TRUE(MainBoard::InMainBoard);
    EXPECT_FALSE(Window().isVisible());
}

} // namespace
