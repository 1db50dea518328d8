/*
 * Walks through the start screen, the main menu and its dialogs, in part against a server whose
 * answers the tests script. The constructor prepares the replies a login needs; a test then adds
 * refusals or withholds answers to reach the state it wants. Results are read from the window,
 * from the stack of groups in ModMenu and from the number of requests that reached the server.
 */
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/menu/GuideBtnShow.h"
#include "client/menu/MainBGManager.h"
#include "client/menu/MainBoard.h"
#include "client/menu/StartBoard.h"
#include "client/menu/TopPanel.h"
#include "client/menu/settings/ReportDialog.h"
#include "client/menu/settings/SettingDialog.h"
#include "client/net/NetworkModule.h"
#include "framework/store/WebAddress.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "journeys/Journey.h"
#include "social/model/PlayerModule.h"
#include "support/ScriptedServer.h"
#include "toolkit/widgets/Image.h"

using GameClient::Client;
using namespace UI;

namespace {

class MenuTest : public Testing::Journey {
protected:
    MenuTest() {
        AcceptLogin();
        server.Answer("User.MergeLocalItem");
        server.Answer("Test.Barrier");
    }

    // The server belongs to this class and dies before the base class gets to end the game, so the
    // game is ended here, while its server still stands.
    ~MenuTest() override { Quit(); }

    void AcceptLogin() {
        server.Answer("User.Login",
                      JObject::Parse(R"({"id": 7, "name": "Ada", "avatar": 2, "token": "game-secret",
                                                       "currentSkin": {"101": 101, "201": 201, "301": 301}})")
                          .value());
    }

    /// Requests are answered in turn, so all earlier ones are done once this one is.
    void WaitForReplies() {
        bool answered = false;
        Client::Ins->Network->Req("Test.Barrier", std::nullopt,
                                  {this, [&](const auto&) { answered = true; }});
        WaitUntil([&] { return answered; });
    }

    Testing::Launch Scripted(bool tv = false, const JObject& config = {}) const {
        return {
            .options = {.tv = tv, .server = server.Url()}, .language = "en", .host = {{"Config", config}}};
    }

    Testing::ScriptedServer server;
};

TEST_F(MenuTest, ARefusedLoginLeavesTheStartScreenWithAWayOn) {
    server.Refuse("User.Login", "Closed for the night");
    QStringList pages;
    const Tessel::Http::WebAddress::Interceptor browser(
        [&](const QString& url) { pages += QUrl(url).path(); });

    for (const bool tv : {false, true}) {
        for (const QString language : {"zh", "zht", "en", "vi"}) {
            Start({.options = {.tv = tv, .server = server.Url()}, .language = language});
            WaitFor("CommonDialog");
            Advance(0.3);
            // Closes the message about the refusal; the start screen behind it has to stay usable.
            Back();
            EXPECT_TRUE(Sees("feedback"));
            EXPECT_EQ(Sees("advice"), language == "zh");
            EXPECT_TRUE(Sees("v" + Client::Ins->Config->Version));
            Snapshot("start", "refused");
        }
    }
    // Runs once, in the last of the launches above: TV in vi.
    for (const char* link : {"feedback", "terms", "privacy"})
        Choose(link);
    EXPECT_THAT(
        pages, testing::ElementsAre("/feedback", "/ucenter/user/license.html", "/ucenter/user/privacy.html"));
    Back();
    EXPECT_TRUE(Sees(Text("Quit_Game")));
    Choose("cancel");

    // The same running game now finds a server that accepts, so no restart is needed to get in.
    AcceptLogin();
    Choose("login");
    WaitForMainMenu();
    EXPECT_TRUE(Sees("Ada"));
}

TEST_F(MenuTest, GoingBackToAGroupThatIsGoneEndsOnTheMenuOrElseTheStartScreen) {
    Begin();
    SettingDialog::Show();
    // Back takes this dialog off the stack, so the pointer names a group that BackTo cannot find
    // any more; null is the second case of that kind.
    Lumo::UIGroup* closed = ModMenu::Ins->TopGroup();
    ModMenu::Ins->Back();
    for (Lumo::UIGroup* group : {closed, static_cast<Lumo::UIGroup*>(nullptr)}) {
        ModMenu::Ins->Cover({"UI/IntroDialog"});
        SettingDialog::Show();
        ModMenu::Ins->BackTo(group);
        EXPECT_EQ(ModMenu::Ins->TopGroup(), MainBoard::Group);
        EXPECT_TRUE(MainBoard::InMainBoard && Sees("settingsButton"));
    }

    // This takes the main board off the stack; asked for again below, it counts as gone and the
    // start screen is left as the only group.
    ModMenu::Ins->BackTo(StartBoard::Group);
    SettingDialog::Show();
    ModMenu::Ins->BackTo(MainBoard::Group);
    EXPECT_THAT(ModMenu::Ins->Groups(), testing::ElementsAre(StartBoard::Group));
    Advance(2);
    EXPECT_FALSE(MainBoard::InMainBoard || Sees("feedback"));
    Snapshot("start", "returned");
    Choose("login");
    DeclineMainMenuQuestions(true);
    EXPECT_TRUE(MainBoard::InMainBoard);
}

TEST_F(MenuTest, TheTopBarFollowsThePlayerAndPopsOnlyForNewsThatCanBeSeen) {
    Begin({.language = "en"});
    GameClient::PlayerModule& player = *Client::Ins->Player;
    // The amount's label is found by its text and its parent does the growing: above 1.1 after 0.1
    // seconds, back at 1 by 0.4.
    const auto popsFor = [](GameClient::ItemInfo* purse, int amount) {
        purse->SetAmount(amount, false);
        Advance(0.1);
        const bool popped = Get(QString::number(amount))->parentItem()->scale() > 1.1;
        Advance(0.3);
        EXPECT_EQ(Get(QString::number(amount))->parentItem()->scale(), 1);
        return popped;
    };
    EXPECT_TRUE(popsFor(player.Me.Coin, 1234));
    EXPECT_FALSE(popsFor(player.Me.Coin, 1234));
    EXPECT_TRUE(popsFor(player.Me.Bamboo, 98765));

    // Covered in the middle of a pop, and changed again while out of sight.
    player.Me.Coin->SetAmount(5, false);
    Advance(0.1);
    ModMenu::Ins->Cover({"UI/IntroDialog"});
    player.Me.Coin->SetAmount(12345678, false);
    ModMenu::Ins->Back();
    // The same amount again does not pop, so any growth seen here would be left over from the
    // change made under cover.
    EXPECT_FALSE(popsFor(player.Me.Coin, 12345678));

    player.Me.Name = "A sixteen letter";
    player.SaveMyInfo();
    EXPECT_TRUE(Sees("A sixteen letter"));
    Snapshot("menu", "rich");

    Get<TopPanel>("TopPanel")->VideoPlayFinish({{"Status", false}});
    Get<TopPanel>("TopPanel")->VideoPlayFinish({{"Status", true}});
    // Added once: the report with Status false pays nothing.
    EXPECT_EQ(player.Me.Coin->Amount, 12345678 + Client::Ins->Config->AdRewardCoin);
}

TEST_F(MenuTest, TheOperatorsTipReplacesTheProverbWhateverItsLength) {
    const QString tip = QString("Club night is on Friday. ").repeated(12);
    Begin({.language = "en", .host = {{"Config", JObject{{"GameTip", tip}}}}});
    EXPECT_TRUE(Sees(tip));
    EXPECT_FALSE(Sees(Text("GAME_PROVERB")));
    Snapshot("menu", "long-tip");

    MainBGManager::Ins->OnMainBoardCover();
    EXPECT_FALSE(Sees(tip));
    // The server's events take the still life's place; the title dims all the same.
    EXPECT_LT(Get("logoPicture")->opacity(), 1);
    MainBGManager::Ins->OnMainBoardResume();
    EXPECT_TRUE(Sees(tip));
    EXPECT_EQ(Get("logoPicture")->opacity(), 1);
}

TEST_F(MenuTest, FailedFeedbackKeepsItsTextAndALateSuccessClosesOnlyItsOwnDialog) {
    Begin(Scripted());
    server.Refuse("User.Feedback", "Too many today");
    ReportDialog::Show();
    Choose("draft");
    Type("Hello");
    Choose("send");
    WaitFor("Too many today");
    EXPECT_EQ(Get<Toolkit::Label>("draft")->Text(), "Hello");

    // From here the server keeps silent and the test answers by hand, at the moment it chooses.
    server.Ignore("User.Feedback");
    Choose("send");
    // The refused request was the first, so the one in flight is number two.
    WaitUntil([&] { return server.Count("User.Feedback") == 2; });
    CommonDialog::Alert("Meanwhile");
    server.Reply(server.Frames("User.Feedback").back());
    WaitUntil([] { return !Sees("ReportDialog"); });
    // The alert was opened before the success came in; only the dialog that sent the report may
    // close.
    EXPECT_TRUE(Sees("Meanwhile"));
}

TEST_F(MenuTest, ReturningToTheMenuChecksAgainOnlyAfterHalfAnHour) {
    // On TV each check also asks the game server, where it can be counted.
    server.Answer("User.GetUserInfo", JObject{{"id", 7}});
    Begin(Scripted(true));
    const auto checksAfter = [&](int seconds) {
        Testing::VirtualClock::Get().SetUnixSeconds(StartSecond + seconds);
        SettingDialog::Show();
        ModMenu::Ins->Back();
        // The barrier is answered after any request the check has sent, so the count is complete.
        WaitForReplies();
        return server.Count("User.GetUserInfo");
    };
    // Entering the menu may already have asked, so this count is the base. At 1790 seconds the
    // half hour of 1800 is not over, at 1900 it is, and at 1950 only 50 have passed since the last
    // check.
    const int atFirst = checksAfter(900);
    EXPECT_EQ(checksAfter(1790), atFirst);
    EXPECT_EQ(checksAfter(1900), atFirst + 1);
    EXPECT_EQ(checksAfter(1950), atFirst + 1);
}

TEST_F(MenuTest, ARegularOnTvIsInvitedOnceToLinkAPhone) {
    const struct {
        bool offered;
        int draws;
        bool invited;
    } cases[] = {{true, 4, false}, {false, 5, false}, {true, 5, true}};
    for (const auto& [offered, draws, invited] : cases) {
        // Thirty games make a regular: 15 + 10 + 4 is 29 and too few, 15 + 10 + 5 is enough, but
        // only with Guide set.
        server.Answer("User.GetUserInfo", JObject{{"id", 7}, {"win", 15}, {"lose", 10}, {"draw", draws}});
        Start(Scripted(true, {{"Guide", offered}}));
        WaitUntil([] { return !MainBoard::Group.isNull(); });
        WaitForReplies();
        EXPECT_EQ(Sees("GuideMobileDialog"), invited);
        EXPECT_EQ(Sees("guideButton"), invited);
    }
    // The game of the last round is still running, the one with the invitation.
    Snapshot("menu", "guide");
    Back();
    Snapshot("menu", "guide-button");

    // The invitation was shown once already, so asking again opens nothing; the button remains the
    // way in.
    GuideBtnShow::Ins->Show();
    EXPECT_FALSE(Sees("GuideMobileDialog"));
    Choose("guideButton");
    EXPECT_TRUE(Get<Toolkit::Image>("code")->GetSprite());
    // The login token must not reach the log, even after the code picture was made.
    EXPECT_THAT(LogLines().filter("game-secret"), testing::IsEmpty());
}

} // namespace
