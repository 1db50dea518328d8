/*
 * Works the account screen by clicks and typed text against a local HTTP service whose replies the
 * tests set. What counts is the tip shown, the requests the service received, the stored account
 * and the answers handed to the screen's caller. The fixture starts the game with logging on and
 * points its account address at the service. Helpers advance the game's time past tips and
 * timeouts, so that the next step starts from a quiet screen.
 */
#include "client/account/TolvoUI.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "journeys/AccountJourney.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Testing;
using GameClient::TolvoLogin;
using UI::TolvoUIType;

const QString loginPath = "/ucenter/user/login_with_username";
const QString visitorPath = "/ucenter/user/login_with_visitor";
const QString registerPath = "/ucenter/user/register_with_username";
const QString bindPath = "/ucenter/user/bind_card";

/// The account screen above the main menu, before a service that says what the test wants.
class AccountScreenTest : public AccountJourney {
protected:
    void SetUp() override {
        Begin({.language = "en", .build = {{"Log", true}}});
        Game().Config->AccountURL = service.Url("");
    }

    void Show(TolvoUIType page = TolvoUIType::Login) {
        // The first argument comes back as `appid` in requests and answers. The callback appends
        // to `answers`, so a test can tell no answer from an empty one.
        UI::TolvoUI::Show("xq-7", {this, [this](std::optional<JObject> data) { answers.push_back(data); }},
                          page);
        Advance(0.3);
    }

    /// Clicks the button and waits for the tip, then for it to go.
    static void ExpectTip(const QString& button, const QString& tip) {
        SCOPED_TRACE(qPrintable(tip));
        Click(button);
        WaitFor(tip);
        Advance(2.1);
    }

    static QByteArray Success(const JObject& data) {
        return JObject{{"code", 0}, {"data", data}}.ToString().toUtf8();
    }

    /// Waits until the service has that many requests, and the wait tip has given up on the last.
    void WaitOut(size_t requests) {
        WaitUntil([&] { return service.Requests().size() == requests; });
        Advance(3.1);
    }

    void WaitForReplyTo(const QString& operation) {
        // The log shows that a reply was handled even when nothing on the screen changes.
        WaitUntil([&] { return LogLines().join('\n').contains("[Tolvo] " + operation + " answered"); });
    }

    LoopbackServer service;
    std::vector<std::optional<JObject>> answers;
};

TEST_F(AccountScreenTest, OnlyAWellFormedAccountIsSent) {
    Show();
    ExpectTip("logIn", Text("UI_TOLVOUI_DOCHECK"));
    Choose("loginAgreement");
    ExpectTip("logIn", Text("UI_TOLVOUI_DOLOGIN"));
    Fill("userName", UserName);
    Choose("loginAgreement");
    ExpectTip("logIn", Text("UI_TOLVOUI_DOLOGIN_1"));

    Choose("toRegister");
    ExpectTip("register", Text("UI_TOLVOUI_DOCHECK"));
    Choose("registerAgreement");
    // With a code other than 0 the service's own message becomes the tip, so `Sent` proves that
    // the form passed the checks here.
    service.Serve(registerPath, R"({"code": 3, "msg": "Sent"})");
    // The rows go one check further at a time: empty name, empty password, empty repeat, a name of
    // 5 or 17 characters, a blank in the password, a repeat that differs in its last character. A
    // name of 6 is accepted.
    const std::array<QString, 4> cases[] = {
        {"", "", "", Text("UI_TOLVOUI_DOLOGIN")},
        {"x", "", "", Text("UI_TOLVOUI_DOLOGIN_1")},
        {"x", "y", "", Text("UI_TOLVOUI_DOREGISTER")},
        {"five5", "y", "z", Text("UI_TOLVOUI_DOREGISTER_1")},
        {"seventeen_letters", "y", "z", Text("UI_TOLVOUI_DOREGISTER_1")},
        {"six_66", "has blank", "z", Text("UI_TOLVOUI_DOREGISTER_2")},
        {"six_66", "a@b[+]", "a@b[+}", Text("UI_TOLVOUI_DOREGISTER_3")},
        {"six_66", "a@b[+]", "a@b[+]", "Sent"},
    };
    for (const auto& [name, password, repeat, tip] : cases) {
        Fill("newUserName", name);
        Fill("newPassword", password);
        Fill("repeatedPassword", repeat);
        ExpectTip("register", tip);
    }

    // The seven refused rows, and the refused attempts before them, sent nothing.
    ASSERT_EQ(service.Requests().size(), 1u);
    const LoopbackServer::Request& sent = service.Requests().front();
    EXPECT_EQ(sent.Field("username"), "six_66");
    EXPECT_EQ(sent.Field("pwd"), "a@b[+]");
    EXPECT_EQ(sent.Field("appid"), "xq-7");
    EXPECT_EQ(sent.Field("version"), "1000000");
    EXPECT_FALSE(sent.Field("device").isEmpty());
}

TEST_F(AccountScreenTest, EditionsForAbroadLackTheLostPasswordLinkAndTheNote) {
    // The same for the three editions, so the type name alone makes the difference.
    Game().Config->SupportQRCode = true;
    for (const QString edition : {"desktop", "base_2", "tvgoogle"}) {
        Game().Config->TypeName = edition;
        Show();
        EXPECT_EQ(Sees("forgotPassword"), edition == "desktop");
        Choose("toRegister");
        EXPECT_EQ(Sees("agreementNote"), edition == "desktop");
        Back();
        Back();
    }
}

TEST_F(AccountScreenTest, OnlyAWellFormedCardIsSent) {
    Show(TolvoUIType::BindCard);
    service.Serve(bindPath, R"({"code": 3, "msg": "Sent"})");
    // The numbers fail for having 14 digits and for a month 13; 15 digits pass, as do 18 places
    // with a small x at the end. A single character or a mix of scripts is no name, but a middle
    // dot is allowed.
    const std::array<QString, 3> cases[] = {
        {"", "", "请输入姓名"},
        {"张", "", "您输入的姓名不正确"},
        {"张San", "", "您输入的姓名不正确"},
        {"阿依·古丽", "", "请输入身份证号"},
        {CardName, "11010549123100", "您输入的身份证号不正确"},
        {CardName, "11010519491331002X", "您输入的身份证号不正确"},
        {CardName, "110105491231002", "Sent"},
        {CardName, "11010519491231002x", "Sent"},
    };
    for (const auto& [name, number, tip] : cases) {
        Fill("cardName", name);
        Fill("cardNumber", number);
        ExpectTip("bind", tip);
    }
    EXPECT_EQ(service.Requests().size(), 2u);

    service.Serve(bindPath, "<html>Sign in to the hotel's network</html>");
    ExpectTip("bind", Text("TOLVO_BIND_FAILED"));
    // The body claims success, but the status decides.
    service.Serve(bindPath, R"({"code": 0})", 502);
    ExpectTip("bind", "HTTP status 502");
    EXPECT_FALSE(TolvoLogin::isBindCard);
    EXPECT_TRUE(answers.empty());
    ExpectNotLogged({CardName, "110105491231002"});
}

TEST_F(AccountScreenTest, AFailedRequestIsExplainedAndKeepsThePageAndTheStoredAccount) {
    TolvoLogin::SetUsername(UserName);
    TolvoLogin::SetPassword(Password);
    Show();
    // Empty, not JSON, not an object, cut short, without a code, and refused without a message:
    // they share one tip.
    for (const char* body :
         {"", "<html>", "[0]", "0", R"({"code": 0)", R"({"data": {}})", R"({"code": 2})"}) {
        SCOPED_TRACE(body);
        service.Serve(visitorPath, body);
        ExpectTip("visitor", Text("GAMECLIENT_TOLVOLOGIN_REQUESTCALLBACK"));
    }
    service.Serve(visitorPath, Success({}), 500);
    ExpectTip("visitor", Text("GAMECLIENT_TOLVOLOGIN_REQUESTCALLBACK_1"));
    EXPECT_TRUE(answers.empty());

    // This success brings no username or password, so the stored pair has to survive it.
    service.Serve(visitorPath, Success({{"open_id", "o"}, {"token", "t"}}));
    Choose("visitor");
    WaitFor("bindPage");
    EXPECT_EQ(TolvoLogin::Username(), UserName);
    EXPECT_EQ(TolvoLogin::Password(), Password);
    Back();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].value().ToString(), R"({"type":"keru","appid":"xq-7","openid":"o","token":"t"})");
}

TEST_F(AccountScreenTest, NoSecretCrossesANetworkInTheClear) {
    // It reaches this machine, so the test would see a request, but it is no loopback address.
    Game().Config->AccountURL.replace("127.0.0.1", "0.0.0.0");
    TolvoLogin::SetUsername(UserName);
    TolvoLogin::SetPassword(Password);
    // Agreement is given beforehand, so that the address is the one reason left to refuse.
    TolvoLogin::SetUserAgree(true);
    Show();
    ExpectTip("logIn", Text("TOLVO_NEEDS_HTTPS"));
    ExpectTip("visitor", Text("TOLVO_NEEDS_HTTPS"));
    Show(TolvoUIType::BindCard);
    Fill("cardName", CardName);
    Fill("cardNumber", CardNumber);
    ExpectTip("bind", Text("TOLVO_NEEDS_HTTPS"));
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(AccountScreenTest, ALateReplyIsStoredButReachesNeitherTheScreenNorItsCaller) {
    service.Serve(visitorPath, Success({{"username", "guest_1"}, {"password", "generated"}}));
    service.Hold(visitorPath);
    Show();
    Click("visitor");
    WaitOut(1);
    // The first request is still held, and a second click adds none: the count stays at 1.
    Click("visitor");
    WaitOut(1);

    // Pooled, so that the next screen is the very same object.
    UI::ModMenu::Ins->BackTo(UI::MainBoard::Group, false);
    Show();
    // The reply now arrives while the second screen is open, and that screen must stay on its
    // login page.
    service.Release(visitorPath);
    WaitForReplyTo("QuickLogin");
    EXPECT_TRUE(Sees("loginPage"));
    // The one answer is the empty one the first caller got when its screen closed.
    EXPECT_EQ(answers, (std::vector<std::optional<JObject>>{std::nullopt}));
    EXPECT_EQ(TolvoLogin::Password(), "generated");
    EXPECT_EQ(service.Requests().size(), 1u);
}

TEST_F(AccountScreenTest, ALateReplyDoesNotReplaceTheAccountChosenSince) {
    service.Serve(visitorPath, Success({{"username", "guest_1"}, {"token", "old"}}));
    service.Serve(loginPath, Success({{"username", UserName}, {"token", "new"}, {"id_card", true}}));
    service.Hold(visitorPath);
    Show();
    Click("visitor");
    WaitOut(1);
    Back();

    Show();
    Fill("userName", UserName);
    Fill("password", Password);
    Choose("loginAgreement");
    Choose("logIn");
    WaitForReplyTo("Login");
    // The older request is answered last; its username and token must not overwrite the newer
    // login.
    service.Release(visitorPath);
    WaitForReplyTo("QuickLogin");
    EXPECT_EQ(TolvoLogin::Username(), UserName);
    EXPECT_EQ(TolvoLogin::Token, "new");
    // One from leaving the first screen, one from the login.
    EXPECT_EQ(answers.size(), 2u);
}

} // namespace
