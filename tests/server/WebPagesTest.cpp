/*
 * Fetches the server's web pages over HTTP beside game sessions on the same server, and judges
 * them by the text they return. Registering and logging in supply the ids and tokens that go into
 * the page addresses. Feedback makes a round trip: it is sent from the game or the page's form,
 * listed and answered through an Operator opened on the fixture's folder, and read again on the
 * page. The sending limits follow the fixture's now, which is moved by hand.
 */
#include "server/Operator.h"
#include "server/ServerTest.h"
#include "server/base/Messages.h"

#include <QLoggingCategory>
#include <QTcpSocket>

using namespace Server;
using testing::AllOf;
using testing::Not;

namespace {

class WebPagesTest : public ServerTest {
protected:
    // Goes by the udid alone, without a login, and stays true from the operator's answer until the
    // device's feedback page is fetched.
    bool RedPoint(const char* device) {
        return Web().Api("/api/feedback/redpoint", {{"udid", device}}).Json()["P"].AsBool();
    }

    // Id and token are separate so that one player's id can be paired with another's token.
    static QString BindPage(const JToken& id, const JToken& token) {
        return "/bind?appId=1&uid=" + id.ToString() + "&token=" + token.AsString();
    }
    static QString UserCentre(const JToken& token) {
        // The token travels inside a JSON object, whose quotes and braces must be percent-encoded
        // to survive in a query.
        return "/user/my.html?data=" + QUrl::toPercentEncoding(JObject{{"token", token}}.ToString());
    }
};

TEST_F(WebPagesTest, EveryAddressOfTheGameHasItsPage) {
    const JToken account = Register("alice_1");
    // Two tokens are in play: the bind page takes the one from the game login, the user centre the
    // one that registering gave.
    const JToken member = Connect()->LogIn("User.Login", AccountLogin(account));
    const JToken visitor = Visitor()->Login;
    const std::pair<QString, QString> pages[] = {
        {"/feedback", "does not know your device"},
        {"/feedback?appId=1&udid=device-a&uid=10001", "<textarea"},
        {"/share?appId=1", "--server " + server->SocketUrl() + " --services " + server->ServicesUrl()},
        {"/ucenter/user/license.html", "Terms of service"},
        {"/ucenter/user/privacy.html", "Privacy policy"},
        {"/ucenter/user/reset_password.html", "--reset-password"},
        {BindPage(member["id"], member["token"]), "<b>alice_1</b>"},
        {BindPage(visitor["id"], visitor["token"]), "playing as a visitor"},
        {UserCentre(account["token"]), "<dd>alice_1</dd>"},
    };
    for (const auto& [path, text] : pages) {
        const WebReply page = Web().Get(path);
        EXPECT_EQ(page.Status, 200) << path.toStdString();
        // Two opening braces left in a page would be a template placeholder that was never filled
        // in.
        EXPECT_THAT(page.Text, AllOf(Mentions(text), Not(Mentions("{{"))));
    }
    EXPECT_THAT(Web("zh-TW").Get("/share").Text, Mentions(R"(id="chinese" checked)"));
    EXPECT_THAT(Web("vi").Get("/share").Text, Not(Mentions(R"(id="chinese" checked)")));
}

TEST_F(WebPagesTest, PersonalPagesNeedTheirToken) {
    const JToken victim = Visitor("device-a")->Login;
    const JToken own = Visitor("device-b")->Login;
    // In turn: another player's id with a token valid for someone else, a visitor's token where an
    // account's is needed, and no token at all.
    for (const QString& path :
         {BindPage(victim["id"], own["token"]), UserCentre(own["token"]), QString("/user/my.html")})
        EXPECT_THAT(Web().Get(path).Text, Mentions(Messages::LoginExpired.En));
}

TEST_F(WebPagesTest, ValuesAreEscaped) {
    // Closes an attribute, opens a script and carries a placeholder, so it also shows whether
    // inserted values are expanded a second time.
    const QString attack = R"("><script>{{udid}})";
    const QString page =
        Web().Form("/feedback", {{"udid", attack}, {"uid", attack}, {"content", attack}}).Text;
    EXPECT_FALSE(page.contains("<script>"));
    // One for each of the three fields, with the braces still as they were sent.
    EXPECT_EQ(page.count("&quot;&gt;&lt;script&gt;{{udid}}"), 3);
}

TEST_F(WebPagesTest, FeedbackReachesTheOperatorAndTheAnswerComesBack) {
    const auto player = Visitor("device-a");
    // The escape sequence would clear the terminal on which an operator reads the list.
    player->Ask("User.Feedback", {{"content", "From the game \x1b[2J"}});
    Web().Form("/feedback",
               {{"udid", "device-a"}, {"uid", player->Login["id"]}, {"content", "From the page"}});
    // Without the udid the uid proves nothing, so this one is listed under an unknown player and
    // the count below is 2, not 3.
    Web().Form("/feedback", {{"uid", player->Login["id"]}, {"content", "From a stranger"}});
    EXPECT_FALSE(RedPoint("device-a"));

    const QString list = Operator(folder.path()).ListFeedback();
    EXPECT_EQ(list.count("from player 10001"), 2);
    EXPECT_THAT(list, AllOf(Mentions("From the game"), Mentions("an unknown player"), Not(Mentions("\x1b"))));
    Operator(folder.path()).Answer(1, "Thank you, mended.");
    EXPECT_THROW(Operator(folder.path()).Answer(9, "Nobody asked"), std::runtime_error);

    // Neither another device with the right uid nor the uid alone may see what was written.
    for (const char* stranger : {"/feedback?udid=device-b&uid=10001", "/feedback?uid=10001"})
        EXPECT_THAT(Web().Get(stranger).Text, Not(Mentions("From ")));
    EXPECT_FALSE(RedPoint("device-b"));
    // This has to come before the page is fetched, since fetching it marks the answer as read.
    EXPECT_TRUE(RedPoint("device-a"));
    EXPECT_THAT(Web().Get("/feedback?udid=device-a").Text,
                AllOf(Mentions("Thank you, mended."), Mentions("From the page")));
    EXPECT_FALSE(RedPoint("device-a"));
}

TEST_F(WebPagesTest, FeedbackIsBounded) {
    const auto player = Visitor();
    for (const QString& content : {QString(" \n"), QString(2001, 'x')})
        EXPECT_THAT(Web().Form("/feedback", {{"content", content}}).Text, Mentions(Messages::BadFeedback.En));
    // Ten pass and the eleventh meets the hourly limit; an hour later ten more pass and the next
    // meets the daily one. Both limits are reached by then, and the daily one is reported.
    for (int hour = 0; hour < 2; ++hour) {
        for (int count = 0; count < 10; ++count)
            player->Ask("User.Feedback", {{"content", "Again"}});
        EXPECT_EQ(player->ErrorOf("User.Feedback", {{"content", "Again"}}),
                  (hour == 0 ? Messages::HourlyLimit : Messages::DailyLimit).En);
        now += 60 * 60;
    }
}

// From the game and from the page alike; the devices are all the sender's to choose.
TEST_F(WebPagesTest, OneAddressSendsLittleFeedbackInAnHour) {
    const auto player = Visitor("device-a");
    // Each round sends as device-a, as device-b and without a device, so every sender stays at
    // ten. The refusal of the fresh device-c after these 30 can then only come from the address
    // they share.
    for (int count = 0; count < 10; ++count) {
        player->Ask("User.Feedback", {{"content", "From the game"}});
        Web().Form("/feedback", {{"udid", "device-b"}, {"content", "From the page"}});
        Web().Form("/feedback", {{"content", "From nowhere"}});
    }
    EXPECT_THAT(Web().Form("/feedback", {{"udid", "device-c"}, {"content", "Once more"}}).Text,
                Mentions(Messages::HourlyLimit.En));
    // The count respects case, so a lower-case "from player" in the list does not add to it.
    EXPECT_EQ(Operator(folder.path()).ListFeedback().count("From "), 30);
}

// By hand, so that no client of Qt's logs the address on its side.
TEST_F(WebPagesTest, NoAddressReachesTheLogWhenQtsOwnDebugOutputIsOn) {
    const QByteArray requests[] = {
        "GET /bind?uid=10001&token=secret-1 HTTP/1.1\r\n\r\n",
        "GET /user/my.html?data=%7B%22token%22%3A%22secret-2%22%7D HTTP/1.1\r\n\r\n",
        "GET /nowhere?token=secret-3 HTTP/1.1\r\n\r\n",
        "POST /ucenter/user/login_with_username?pwd=secret-4 HTTP/1.1\r\nContent-Length: 0\r\n\r\n",
    };
    QLoggingCategory::setFilterRules("*.debug=true");
    // Without this check the test would also pass if the rule had switched nothing on.
    EXPECT_TRUE(QLoggingCategory("qt.network.access").isDebugEnabled());
    for (const QByteArray& request : requests) {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", QUrl(server->ServicesUrl()).port());
        socket.write(request);
        // The connection attempt has begun by now, so this state comes back when the server has
        // replied and closed.
        WaitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }
    // The rules hold for the whole process and would otherwise flood the tests that follow.
    QLoggingCategory::setFilterRules({});

    EXPECT_THAT(TakeLog(), testing::Each(Not(Mentions("secret"))));
}

} // namespace
