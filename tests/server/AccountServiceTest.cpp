/*
 * Tests registration, login, visitor login, card binding and password changes by sending HTTP
 * forms to a server that the fixture runs. Post sends one form and returns the whole reply;
 * Refusal reduces that reply to its reason, so a test that expects success compares with an empty
 * string. Some tests also look behind the replies, through SQL, the stored bytes or a game
 * connection, to see what a request left there.
 */
#include "server/Operator.h"
#include "server/ServerTest.h"
#include "server/base/Messages.h"

#include <QTcpSocket>

using namespace Server;

namespace {

class AccountServiceTest : public ServerTest {
protected:
    JToken Post(const QString& name, const JObject& fields, const QByteArray& language = {}) {
        return Web(language).Form("/ucenter/user/" + name, fields).Json();
    }
    /// The reason given; empty on success.
    QString Refusal(const QString& name, const JObject& fields, const QByteArray& language = {}) {
        const JToken reply = Post(name, fields, language);
        // Any code but 0 counts as a refusal, and msg then holds the text in the language asked
        // for.
        return reply["code"].AsInt() == 0 ? QString() : reply["msg"].AsString();
    }
};

TEST_F(AccountServiceTest, RegistersAndLogsIn) {
    // The password holds characters with a meaning in an encoded form. Sent unescaped, the + would
    // become a space and the & would end the field.
    const JToken registered = Register("Alice_1", "a+b=<c>?&");
    const JToken again = LogInToAccount("alice_1", "a+b=<c>?&");

    // Names match whatever their case, but the reply keeps the spelling given at registration.
    EXPECT_EQ(again["username"].AsString(), "Alice_1");
    EXPECT_EQ(again["password"].AsString(), "a+b=<c>?&");
    EXPECT_EQ(again["open_id"].AsString(), registered["open_id"].AsString());
    // A login hands out a new token, while open_id stays that of the account.
    EXPECT_NE(again["token"].AsString(), registered["token"].AsString());
    EXPECT_FALSE(again["id_card"].AsBool());
}

TEST_F(AccountServiceTest, RefusesWithAReason) {
    // This account gets the default password, secret+1. The row with the quote pairs that password
    // with a name that would match every row if it were pasted into the SQL text.
    Register("alice_1");
    const struct {
        const char* operation;
        const char* userName;
        const char* password;
        const Message& reason;
    } cases[] = {
        {"register_with_username", "ALICE_1", "another", Messages::UserNameTaken},
        {"register_with_username", "short", "another", Messages::BadUserName},
        {"register_with_username", "line_end\n", "another", Messages::BadUserName},
        {"register_with_username", "bob_bob", "has space", Messages::BadPassword},
        {"login_with_username", "alice_1", "another", Messages::WrongPassword},
        {"login_with_username", "alice_1", "", Messages::WrongPassword},
        {"login_with_username", "' OR 1=1 --", "secret+1", Messages::WrongPassword},
        {"login_with_visitor", "", "", Messages::BadRequest},
    };
    for (const auto& [operation, userName, password, reason] : cases)
        EXPECT_EQ(Refusal(operation, {{"username", userName}, {"pwd", password}}), reason.En) << userName;
}

TEST_F(AccountServiceTest, SpeaksTheAcceptedLanguage) {
    const Message& reason = Messages::BadUserName;
    // The first language listed that the server speaks decides: fr-FR is passed over for vi, en-US
    // wins over the zh behind it, and de alone falls back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"zh-CN,en,*", reason.Zh},      {"zh-Hant-TW", reason.Zht}, {"zh-HK", reason.Zht},
        {"fr-FR, vi;q=0.8", reason.Vi}, {"en-US,zh", reason.En},    {"de", reason.En},
    };
    // The form is empty, so the check of the user name refuses it each time and only the language
    // varies.
    for (const auto& [header, text] : cases)
        EXPECT_EQ(Refusal("register_with_username", {}, header), text) << header;
}

TEST_F(AccountServiceTest, AVisitorGetsCredentialsThatWorkAtTheNextStart) {
    const JToken first = Post("login_with_visitor", {{"device", "device-a"}})["data"];
    EXPECT_TRUE(LogInToAccount(first["username"].AsString(), first["password"].AsString()).IsObject());

    // The same device must lead back to the same account. After this second visit only the
    // credentials in the newest answer are tried.
    const JToken again = Post("login_with_visitor", {{"device", "device-a"}})["data"];
    const JToken other = Post("login_with_visitor", {{"device", "device-b"}})["data"];
    EXPECT_EQ(again["open_id"].AsString(), first["open_id"].AsString());
    EXPECT_NE(other["open_id"].AsString(), first["open_id"].AsString());
    EXPECT_TRUE(LogInToAccount(again["username"].AsString(), again["password"].AsString()).IsObject());
}

TEST_F(AccountServiceTest, BindsACardOfEitherLength) {
    const JToken token = Register("alice_1")["token"];
    const auto bind = [&](const JToken& token, const char* number) {
        return Refusal("bind_card", {{"token", token}, {"cardname", "张三丰"}, {"cardid", number}});
    };
    EXPECT_EQ(bind("forged", "11010119900101123X"), Messages::LoginExpired.En);
    // These are 14 digits, one short of the old form. Neither refused attempt may mark the account
    // as having a card.
    EXPECT_EQ(bind(token, "11010190010112"), Messages::BadIdentityCard.En);
    EXPECT_FALSE(LogInToAccount("alice_1", "secret+1")["id_card"].AsBool());

    EXPECT_EQ(bind(token, "110101900101123"), "");
    // The 18 characters are the long form of the 15 above, with the year in full and a check
    // character. Binding again on a bound account is accepted.
    EXPECT_EQ(bind(token, "11010119900101123X"), "");
    EXPECT_TRUE(LogInToAccount("alice_1", "secret+1")["id_card"].AsBool());
}

TEST_F(AccountServiceTest, NoSecretReachesTheDisk) {
    const JToken account = Register("alice_1", "same-secret");
    Register("bob_bob", "same-secret");
    Post("bind_card",
         {{"token", account["token"]}, {"cardname", "张三丰"}, {"cardid", "11010119900101123X"}});
    const JToken visitor = Post("login_with_visitor", {{"device", "device-a"}})["data"];
    const JToken login = Visitor("device-a")->Login;
    const JObject event{{"type", "open"}, {"sid", "s"}, {"time", 1}, {"uid", "device-a"}};
    Web().Api("/api/report/upload", {{"logs", JArray{event}}, {"udid", "device-a"}});
    Web().Form("/feedback", {{"udid", "device-a"}, {"uid", "device-a"}, {"content", "Hello"}});
    // The server is shut down first, so that the files are read after it has finished with them.
    server.reset();

    const QByteArray stored = StoredBytes();
    // Finding the plain user name shows that the search does see account data, without which the
    // misses below would prove nothing.
    EXPECT_TRUE(stored.contains("alice_1"));
    for (const JToken secret : JArray{"same-secret", "张三丰", "11010119900101123X", "device-a",
                                      account["token"], visitor["password"], login["token"]})
        EXPECT_FALSE(stored.contains(secret.AsString().toUtf8())) << secret.AsString().toStdString();
    // alice_1, bob_bob and the visitor make three. Two of them share a password, so three distinct
    // hashes mean that each is salted.
    EXPECT_EQ(Sql("SELECT count(DISTINCT password_hash) FROM account WHERE password_hash LIKE 'scrypt$%'"),
              "3");
}

TEST_F(AccountServiceTest, ANewPasswordEndsWhatTheOldOneOpened) {
    const JToken account = Register("alice_1");
    // This session is opened before the change, so its reconnect parameters date from the old
    // password.
    const auto game = Connect();
    game->LogIn("User.Login", AccountLogin(account));
    const auto change = [&](const char* current) {
        return Web()
            .Form("/user/password", {{"username", "alice_1"}, {"pwd", current}, {"newpwd", "better-1"}})
            .Text;
    };
    EXPECT_THAT(change("guessed"), Mentions(Messages::WrongPassword.En));
    EXPECT_THAT(change("secret+1"), Mentions("Password changed"));

    EXPECT_FALSE(LogInToAccount("alice_1", "secret+1").IsObject());
    EXPECT_TRUE(LogInToAccount("alice_1", "better-1").IsObject());
    // The token and the reconnect parameters must both die with the old password, or whoever holds
    // them could stay logged in.
    EXPECT_EQ(Connect()->ErrorOf("User.Login", AccountLogin(account)), Messages::LoginExpired.En);
    EXPECT_EQ(Connect()->ErrorOf("User.Reconnect", game->ReconnectParams()), Messages::LoginExpired.En);

    // The operator's answer ends with the new password, and section takes what follows the last
    // space.
    const QString reset = Operator(folder.path()).ResetPassword("alice_1").section(' ', -1);
    EXPECT_TRUE(LogInToAccount("alice_1", reset).IsObject());
}

TEST_F(AccountServiceTest, SurvivesClientsThatHangUpAndStopsWithWorkPending) {
    const auto registerAndHangUp = [&](const QByteArray& userName) {
        // The password differs from the default because this form is written by hand: a hyphen
        // needs no escaping, a plus would.
        const QByteArray form = "pwd=secret-1&username=" + userName;
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", QUrl(server->ServicesUrl()).port());
        socket.write("POST /ucenter/user/register_with_username HTTP/1.1\r\nHost: x\r\n"
                     "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                     QByteArray::number(form.size()) + "\r\n\r\n" + form);
        // The socket is destroyed on return without reading a reply, so the server answers a
        // client that has gone. ASSERT_TRUE leaves only this lambda, which must return void for
        // it.
        ASSERT_TRUE(socket.waitForBytesWritten());
    };
    for (const char* userName : {"alice_1", "alice_1", "bob_bob"})
        registerAndHangUp(userName);
    // No reply tells when the work is done, so the table is polled. Three requests make two
    // accounts, as the second alice_1 is a duplicate.
    WaitUntil([&] { return Sql("SELECT count(*) FROM account") == "2"; });

    // Nothing is asserted about how many of these eight get stored; the point is that the restart
    // ends and earlier accounts survive it.
    for (int count = 0; count < 8; ++count)
        registerAndHangUp("carol_" + QByteArray::number(count));
    Web().Get("/share");
    Restart();
    EXPECT_TRUE(LogInToAccount("bob_bob", "secret-1").IsObject());
}

} // namespace
