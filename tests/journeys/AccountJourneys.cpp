/*
 * Walks through the account screens as a player does, once by touch and once with a television
 * remote: registering, binding a card, playing as a visitor, logging in again, opening web pages
 * and showing each language. The helpers choose items by name and then wait for the page that
 * should follow, so each one expects the page on which the one before it ended. TolvoLogin keeps
 * the user name and password across starts, and several tests rely on this to begin a second start
 * as a returning player.
 */
#include "client/net/NetworkModule.h"
#include "framework/store/WebAddress.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "journeys/AccountJourney.h"
#include "social/model/PlayerModule.h"
#include "support/Remote.h"
#include "support/ScanQRCode.h"
#include "toolkit/widgets/InputField.h"

#include <QUrlQuery>

namespace {

using namespace Testing;
using GameClient::TolvoLogin;

/// By touch, and by the remote's keys alone.
class AccountJourneys : public AccountJourney, public testing::WithParamInterface<bool> {
protected:
    static bool Tv() { return GetParam(); }

    void OpenAccountScreen(const QString& language = "en") {
        Start(WithAccounts(Tv(), language));
        WaitForPage("loginPage");
    }

    static void WaitForPage(const QString& page) {
        // The page can already be in view while the badge shows that something is still under way,
        // so both are checked in the same frame.
        WaitUntil([&] { return Sees(page) && !Sees("waitBadge"); });
        Advance(0.3);
    }

    // Starts from the login page and ends on the bind page, which still has to be passed by Bind()
    // or put off before the main menu appears.
    static void Register() {
        Choose("toRegister");
        Fill("newUserName", UserName);
        Fill("newPassword", Password);
        Fill("repeatedPassword", Password);
        Choose("registerAgreement");
        Choose("register");
        WaitForPage("bindPage");
    }

    static void Bind() {
        Fill("cardName", CardName);
        Fill("cardNumber", CardNumber);
        Choose("bind");
        WaitFor(Text("TOLVO_BIND_DONE"));
    }

    static void PlayAsVisitor() {
        Choose("visitor");
        WaitForPage("bindPage");
        Choose("bindLater");
        WaitForMainMenu();
    }

    static void BeLoggedOut() {
        Game().Login->Logout();
        // This is the "login" button that opens the account screen, not "loginPage", the screen
        // itself.
        WaitForPage("login");
    }

    /// The argument of the user centre's address, as a web server would read it.
    static JObject ArgumentOf(const QString& address) {
        // In strict mode an address with characters that should have been escaped is invalid and
        // comes out empty, so the comparison below fails.
        const QUrl url(address, QUrl::StrictMode);
        EXPECT_EQ(url.toString(QUrl::RemoveQuery), Game().Config->AccountURL + "/user/my.html");
        return JObject::OptParse(QUrlQuery(url).queryItemValue("data", QUrl::FullyDecoded));
    }

    QStringList browsed;
    // Declared after `browsed`, and so destroyed before the list it writes to.
    Tessel::Http::WebAddress::Interceptor browser{[this](const QString& url) { browsed += url; }};
};

INSTANTIATE_TEST_SUITE_P(, AccountJourneys, testing::Bool(),
                         [](const auto& info) { return info.param ? "Remote" : "Touch"; });

TEST_P(AccountJourneys, RegisterBindBeLoggedOutAndLogInAgain) {
    OpenAccountScreen();
    // The socket must be open before the account exists; otherwise the check after Register()
    // would pass merely for lack of a connection.
    WaitUntil([] { return Game().Network->Ws.IsConnected(); });
    Register();
    EXPECT_FALSE(Game().Network->IsLogin()) << "the open socket has logged in as the device";
    Bind();
    WaitForMainMenu();
    const int player = Game().Player->ID;
    // The tokens are taken now, since a later login may replace them. The one in use at the end is
    // added below, and none of them may appear in the log.
    QStringList secrets{Password, CardName, CardNumber, TolvoLogin::Token, Game().Network->Token.value()};

    BeLoggedOut();
    // Gives an automatic login time to happen, which after a logout it must not.
    Advance(15);
    EXPECT_FALSE(Game().Network->IsLogin());
    Choose("login");
    WaitForPage("loginPage");
    EXPECT_EQ(Get<Toolkit::InputField>("userName")->Text(), UserName);
    // With the remote, the focus is already on the button; by touch nothing is focused.
    EXPECT_EQ(Remote::IsOn("logIn"), Tv());

    Fill("password", "Mistyped1");
    Choose("logIn");
    WaitFor("Wrong user name or password.");
    // A failed login must not overwrite the stored password that works.
    EXPECT_EQ(TolvoLogin::Password(), Password);

    Fill("password", Password);
    Choose("logIn");
    WaitForMainMenu();
    EXPECT_EQ(Game().Player->ID, player);
    ExpectNotLogged(secrets << "Mistyped1" << TolvoLogin::Token);

    // The device now stays with the account service, even in an edition that does not ask for it.
    Begin({.options = {.tv = Tv()}, .host = {{"Config", JObject{{"UseKeru", false}}}}});
    EXPECT_EQ(Game().Player->ID, player);
    EXPECT_TRUE(Game().Config->UseKeru);
    EXPECT_FALSE(Sees("bindPage"));
}

TEST_P(AccountJourneys, AVisitorSkipsTheCardAndIsAskedAgainAboveTheNextMainMenu) {
    OpenAccountScreen();
    PlayAsVisitor();
    EXPECT_TRUE(TolvoLogin::UserAgree());
    const int player = Game().Player->ID;

    // The second start finds the visitor stored, so it skips the login page and asks for the card
    // directly. The player's ID must stay the same.
    Start(WithAccounts(Tv()));
    WaitForPage("bindPage");
    EXPECT_EQ(Game().Player->ID, player);
    Bind();
    WaitForMainMenu();
    EXPECT_FALSE(Sees("bindPage"));
}

TEST_P(AccountJourneys, AStoredPasswordThatNoLongerWorksLeadsToTheAccountScreen) {
    // Nobody has registered this name in this test, so the stored pair is refused. The message
    // must come in the language of the start, and playing as a visitor must still be possible.
    TolvoLogin::SetUsername(UserName);
    TolvoLogin::SetPassword(Password);
    Start(WithAccounts(Tv(), "zht"));
    WaitFor("使用者名稱或密碼錯誤");
    WaitForPage("loginPage");
    PlayAsVisitor();
}

TEST_P(AccountJourneys, EveryPageHasAWayBackAndClosingLeavesAWayForward) {
    OpenAccountScreen();
    // Each page is left twice, first by its own button and then by the back key.
    for (const QString entry : {"toRegister", "toAbout"}) {
        Choose(entry);
        Choose("backToLogin");
        Choose(entry);
        EXPECT_FALSE(Sees("loginPage"));
        Back();
        EXPECT_TRUE(Sees("loginPage"));
    }

    // The plus turns each lambda into a function pointer. Without it the two would have different
    // types and could not share a list.
    for (const auto& close : {+[] { Back(); }, +[] { Choose("close"); }}) {
        close();
        EXPECT_FALSE(Sees("loginPage"));
        Advance(15);
        EXPECT_FALSE(Game().Network->IsLogin());
        Choose("login");
        WaitForPage("loginPage");
    }

    // A socket that opens while nobody is logged in asks too, and does not log in as the device.
    Back();
    // Reconnects while nobody is logged in, which has to bring the login page back by itself.
    Game().Network->Ws.Close();
    Game().Network->Ws.Connect();
    WaitForPage("loginPage");
    EXPECT_FALSE(Game().Network->IsLogin());
    Choose("visitor");
    WaitForPage("bindPage");
    Back();
    // The queries that follow the login hold the screen until they are answered.
    WaitUntil([] { return Game().Network->IsLogin() && Game().Network->Ws.IsIdle(); });
    Advance(0.3);
    WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
    // The visitor is logged in by now, so the same button leads straight to the main menu instead
    // of the login page.
    Choose("login");
    WaitForMainMenu();
}

TEST_P(AccountJourneys, WebPagesOpenInTheBrowserOrAsACodeToScan) {
    OpenAccountScreen();
    const QString pages = Game().Config->AccountURL + "/ucenter/user/";
    Choose("forgotPassword");
    // On a television the address is read from the code in a screenshot. By touch, takeLast() also
    // removes it, so the comparison further down sees only the three links that follow.
    EXPECT_EQ(Tv() ? ScanQRCode(Window().grabWindow()) : browsed.takeLast(), pages + "reset_password.html");
    if (Tv())
        Back();

    Choose("toAbout");
    for (const QString key : {"LINK_TERMS", "LINK_PRIVACY", "TOLVO_FEEDBACK"})
        Choose(Text(key));
    // These links go to the browser in both modes, unlike the forgotten password.
    EXPECT_EQ(browsed,
              (QStringList{pages + "license.html", pages + "privacy.html", Game().Config->FeedbackURL()}));
    Back();
    PlayAsVisitor();

    // Each part would damage an address that was not escaped: "&" starts a new parameter, "#" ends
    // the query, and "%41" would be read as "A".
    const QString awkwardName = "a&b=c#d+%41 张";
    TolvoLogin::SetUsername(awkwardName);
    Game().Login->OpenUserCenter();
    Advance(0.5);
    const JObject argument = ArgumentOf(Tv() ? ScanQRCode(Window().grabWindow()) : browsed.last());
    EXPECT_EQ(argument.Keys(), (QStringList{"appid", "device", "openid", "token", "username", "redirect"}));
    EXPECT_EQ(argument["token"].AsString(), TolvoLogin::Token);
    EXPECT_EQ(argument["username"].AsString(), awkwardName);
    // The address that was just opened carries the token, so it must not reach the log as it
    // stands.
    ExpectNotLogged({TolvoLogin::Token, TolvoLogin::Password()});
    if (Tv())
        Back();
    EXPECT_FALSE(Sees(Text("QR_CODE_TITLE")));
}

TEST_P(AccountJourneys, EveryPageFitsInEveryLanguage) {
    for (const QString language : {"zh", "zht", "en", "vi"}) {
        // Forgets the visitor of the round before, who would otherwise go past the login page.
        TolvoLogin::SetUsername("");
        TolvoLogin::SetPassword("");
        OpenAccountScreen(language);
        Snapshot("account", "login");
        EXPECT_EQ(Sees("ageNote"), Tv());

        // Goes back at the end, because the next visit starts from the login page again.
        const auto visit = [](const QString& entry, const QString& name) {
            Choose(entry);
            Snapshot("account", name);
            Back();
        };
        visit("toRegister", "register");
        visit("toAbout", "about");
        // By touch this entry opens the browser, so only the television has a page to show.
        if (Tv())
            visit("forgotPassword", "find-password");

        Choose("visitor");
        WaitForPage("bindPage");
        Snapshot("account", "bind");
        // Exactly one of the two notes is shown, and traditional Chinese counts as abroad.
        EXPECT_EQ(Sees("bindLaw"), language == "zh");
        EXPECT_EQ(Sees("bindAbroad"), language != "zh");
        Back();
        WaitForMainMenu();

        if (Tv()) {
            Game().Login->OpenUserCenter();
            Snapshot("account", "user-centre");
        }
    }
}

using DeviceLogin = AccountJourney;

// Starts without WithAccounts(), so no account screen comes up. The alias has no parameter, so
// this runs once, not per input mode.
TEST_F(DeviceLogin, AFirstStartNamesThePlayerInTheGamesLanguage) {
    Begin({.language = "zh"});
    EXPECT_TRUE(LocalizedUtil::ContainChinese(Game().Player->Me.Name)) << qPrintable(Game().Player->Me.Name);
}

} // namespace
