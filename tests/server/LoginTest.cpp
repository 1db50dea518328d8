/*
 * Checks the ways into the server: by device, by account and by token. The answer to a login is
 * kept in Login, whose id and token serve for a later reconnect, and many tests open a further
 * connection to see which player it reaches and what becomes of the earlier one. Language, expiry
 * and seasons are covered too, with time moved through now and storage tried by Restart.
 */
#include "server/ServerTest.h"
#include "server/base/Messages.h"

#include <QRegularExpression>

using namespace Server;
using LoginTest = ServerTest;

namespace {

// Builds the User.Login parameters of a visitor. The device goes in twice, as udid and inside
// data.
JObject VisitorLogin(const QString& device, const QString& language) {
    return {
        {"udid", device}, {"lang", language}, {"data", JObject{{"type", "visitor"}, {"deviceid", device}}}};
}

} // namespace

TEST_F(LoginTest, BothVisitorLoginsReachTheDevicesOwnPlayer) {
    const JToken first = Visitor("device-a")->Login;
    const JToken again = Connect()->LogIn("User.Login", VisitorLogin("device-a", "en"));
    const JToken other = Visitor("device-b")->Login;

    EXPECT_TRUE(first["newAccount"].AsBool());
    EXPECT_THAT(first["currentSkin"], IsJson(R"({"101":101,"201":201,"301":301})"));
    EXPECT_FALSE(again["newAccount"].AsBool());
    EXPECT_EQ(again["id"].AsInt(), first["id"].AsInt());
    EXPECT_EQ(again["name"].AsString(), first["name"].AsString());
    EXPECT_NE(again["token"].AsString(), first["token"].AsString());
    EXPECT_NE(other["id"].AsInt(), first["id"].AsInt());
}

TEST_F(LoginTest, NicknamesAndErrorsFollowTheLanguage) {
    // The login sends language and the handshake sends accepted, and the two spell traditional
    // Chinese differently. French has no texts of its own here and gets the English ones.
    const struct {
        const char* language;
        const char* accepted;
        const char* nickname;
        const char* error;
    } cases[] = {
        {"zh", "zh", R"(^\p{Han}{4}$)", "铜币不足"},
        {"zht", "zh-Hant", R"(^\p{Han}{4}$)", "銅幣不足"},
        {"vi", "vi", R"(^\p{Latin}+ \p{Latin}+$)", "Không đủ xu."},
        {"fr", "fr", "^[A-Za-z]+ [A-Za-z]+$", "Not enough coins."},
    };
    for (const auto& [language, accepted, nickname, error] : cases) {
        // The language doubles as the device name, so each case has its own player.
        const JToken login = Connect()->LogIn("User.Login", VisitorLogin(language, language));
        EXPECT_THAT(login["name"].AsString(), Mentions(QRegularExpression(nickname)));
        // A device login names no language; the handshake's is the one.
        GameClient device(server->SocketUrl(), accepted);
        // The prefix makes a device not seen before, so the nickname is made up here, under the
        // handshake's language.
        const JToken online = device.LogIn("User.Online", {{"udid", QString("new-") + language}});
        EXPECT_THAT(online["name"].AsString(), Mentions(QRegularExpression(nickname))) << language;

        // This login names no language, so the last one holds.
        const auto client = Visitor(language);
        client->Ask("Item.SetAmount", {{"id", 1}, {"amount", 0}});
        EXPECT_EQ(client->ErrorOf("Business.Buy", {{"OrderID", 11}}), error);
    }
    // Nobody is logged in on this connection, so the language comes from the request itself.
    EXPECT_EQ(Connect()->ErrorOf("User.Reconnect", {{"id", 1}, {"token", "x"}, {"lang", "zh"}}),
              Messages::LoginExpired.Zh);
}

TEST_F(LoginTest, ASecondLoginKillsTheFirstAndEndsItsToken) {
    const auto first = Connect();
    first->LogIn("User.Login", VisitorLogin("device-a", "vi"));
    const auto second = Connect();
    second->LogIn("User.Login", VisitorLogin("device-a", "en"));

    // The first connection is told in its own language, although the login that ends it is in
    // English.
    const JObject kill = first->NextFrame();
    EXPECT_EQ(kill["T"].AsString(), "Kill");
    EXPECT_EQ(kill["R"].AsString(), Messages::LoggedInElsewhere.Vi);
    first->WaitUntilClosed();

    EXPECT_EQ(Connect()->ErrorOf("User.Reconnect", first->ReconnectParams()), Messages::LoginExpired.En);
    EXPECT_TRUE(second->Ask("User.GetUserInfo", {{"id", second->Login["id"]}})["status"].AsBool());
}

TEST_F(LoginTest, AReconnectTakesOverAndCanBeRepeated) {
    const auto stale = Visitor();
    const auto fresh = Connect();
    fresh->LogIn("User.Reconnect", stale->ReconnectParams());
    stale->WaitUntilClosed();

    // A reconnect leaves the token valid, unlike a new login, which replaces it. A client whose
    // answer got lost can thus send the same request again.
    EXPECT_EQ(Connect()->ErrorOf("User.Reconnect", stale->ReconnectParams()), "");
}

TEST_F(LoginTest, NobodyLogsInAsSomeoneElse) {
    const auto victim = Visitor("device-a");
    const JToken own = Visitor("device-b")->Login;
    const JToken alice = Register("alice_1");
    const JToken mallory = Register("mallory");

    // The victim was created first, so ordering by id puts its row in front. What the table keeps
    // in its token column must not pass for the token itself.
    const std::pair<const char*, JObject> attempts[] = {
        {"User.Reconnect", {{"id", victim->Login["id"]}, {"token", own["token"]}}},
        {"User.Reconnect", {{"id", victim->Login["id"]}, {"token", ""}}},
        {"User.Reconnect",
         {{"id", victim->Login["id"]}, {"token", Sql("SELECT token FROM player ORDER BY id")}}},
        {"User.Login", AccountLogin(JObject{{"open_id", alice["open_id"]}, {"token", mallory["token"]}})},
        {"User.Login", AccountLogin(JObject{{"open_id", alice["open_id"]}})},
        {"User.Login", {{"data", JObject{{"type", "store"}, {"openid", alice["open_id"]}}}}},
        {"User.Login", VisitorLogin("", "en")},
        {"User.Online", {}},
    };
    const auto attacker = Connect();
    for (const auto& [action, params] : attempts) {
        SCOPED_TRACE(params.ToString().toStdString());
        EXPECT_NE(attacker->ErrorOf(action, params), "");
        EXPECT_EQ(attacker->ErrorOf("User.GetTurnReward"), Messages::NotLoggedIn.En);
    }
    // The victim's own connection still works, so no try has taken it over.
    EXPECT_EQ(victim->ErrorOf("User.GetTurnReward"), "");
}

TEST_F(LoginTest, AnAccountHasOnePlayerOnEveryDeviceUntilItsTokenExpires) {
    const JToken first = Connect()->LogIn("User.Login", AccountLogin(Register("alice_1")));
    JObject elsewhere = AccountLogin(LogInToAccount("alice_1", "secret+1"));
    elsewhere["udid"] = "another-device";

    EXPECT_EQ(Connect()->LogIn("User.Login", elsewhere)["id"].AsInt(), first["id"].AsInt());
    EXPECT_NE(Visitor("another-device")->Login["id"].AsInt(), first["id"].AsInt());
    now += 30 * Day;
    EXPECT_EQ(Connect()->ErrorOf("User.Login", elsewhere), Messages::LoginExpired.En);
}

TEST_F(LoginTest, EverythingSurvivesARestart) {
    const auto before = Connect();
    before->LogIn("User.Login", AccountLogin(Register("alice_1")));
    before->Ask("Item.SetAmount", {{"id", 1}, {"amount", 1234}});
    before->Ask("Item.UseChangeName", {{"name", "棋痴"}});
    before->Ask("User.UploadLocal", {{"local", "广东|广州"}});
    before->Ask("User.UploadEndGame", {{"info", JObject{{"1", 7}}}});
    before->Ask("User.GetTurnReward");
    // Asked for last, on the open connection, so that it holds all the changes above and can be
    // compared whole with the answer after the restart.
    const JToken state = before->Ask("User.Reconnect", before->ReconnectParams());

    Restart();
    before->WaitUntilClosed();

    const auto after = Connect();
    EXPECT_THAT(after->LogIn("User.Reconnect", before->ReconnectParams()), IsJson(state.ToString()));
    EXPECT_EQ(state["name"].AsString(), "棋痴");
    EXPECT_EQ(state["location"].AsString(), "广东|广州");
    EXPECT_EQ(state.Get("bag.1.amount").AsInt(), 1234);
    EXPECT_THAT(state["endGame"], IsJson(R"({"1":7})"));
    // The clock has not moved, so it is still the day of the first reward.
    EXPECT_EQ(after->ErrorOf("User.GetTurnReward"), Messages::DailyLimit.En);
    EXPECT_TRUE(LogInToAccount("alice_1", "secret+1").IsObject());
}

TEST_F(LoginTest, SeasonsCountFromTheServersFirstDay) {
    EXPECT_EQ(Visitor()->Login["curSeason"].AsInt(), 1);
    // A server that took its own start for the first day would say season 1 again after the
    // restart; the first day has to come from storage.
    now += 90 * Day;
    Restart();
    EXPECT_EQ(Visitor()->Login["curSeason"].AsInt(), 2);
}
