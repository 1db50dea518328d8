/*
 * Checks what the game takes over from values that an older app left in the preferences. A test
 * first writes such values, and where needed makes an old account on its own embedded server, then
 * launches the game and compares coins, puzzles and name. Coins and puzzles are taken at login,
 * while the old account is merged only after the player's yes. The old values must be written
 * before `Play`, and a second `Play` in the same test meets the same server, which shows what is
 * not repeated.
 */
#include "BuildSettings.h"
#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "journeys/Journey.h"
#include "journeys/SocketPlayer.h"
#include "server/EmbeddedServer.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Files.h"
#include "toolkit/Prefs.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

using GameClient::Client;

constexpr int StartingCoins = 2000;
constexpr char OldPassword[] = "Old.pass1";

/// A value as the older app stored it: under the MD5 of its key, as the Base64 of its prefix and text.
void WriteOld(const QString& key, const QString& text) {
    const QString name = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex();
    const QByteArray stored = (QString::fromLatin1(BuildSettings::KEY_SAVE_CODE) + text).toUtf8().toBase64();
    Toolkit::Prefs::SetString(name, QString::fromLatin1(stored));
}

bool HasOld(const QString& key) {
    return Toolkit::Prefs::HasKey(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex());
}

/// The older app's puzzles: the first `cleared` cleared, the one after not, and one further on cleared
/// again, which does not count.
void WriteCleared(int cleared) {
    // With 95, levels 0 to 94 hold "1", level 95 holds "0" and level 96 holds "1"; the import must
    // stop at the gap and count 95, not 96.
    for (int level = 0; level < cleared; ++level)
        WriteOld("playover" + QString::number(level), "1");
    WriteOld("playover" + QString::number(cleared), "0");
    WriteOld("playover" + QString::number(cleared + 1), "1");
}

int Coins() {
    return Client::Ins->Player->Me.Coin->Amount;
}

class OldVersionJourney : public Testing::Journey {
protected:
    OldVersionJourney() : server(serverFolder.path()) {}
    // Runs before the members are destroyed, so the game quits while its server still exists.
    ~OldVersionJourney() override { Quit(); }

    Testing::Launch Game(bool tv = false, const QString& language = "en") const {
        return {.options = {.tv = tv, .server = server.SocketUrl(), .services = server.ServicesUrl()},
                .language = language};
    }

    /// An account of the server whose player has got as far as `progress`, as the older app had left it.
    void MakeOldAccount(const QString& name, const JObject& progress) {
        QNetworkAccessManager web;
        QNetworkRequest request(QUrl(server.ServicesUrl() + "/ucenter/user/register_with_username"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QUrlQuery form;
        form.addQueryItem("username", name);
        form.addQueryItem("pwd", OldPassword);
        // Declared after `web`, so it is destroyed first; the manager is the reply's parent and
        // would otherwise delete it a second time.
        std::unique_ptr<QNetworkReply> reply(web.post(request, form.toString(QUrl::FullyEncoded).toUtf8()));
        WaitUntil([&] { return reply->isFinished(); });
        const JToken account = JToken::Parse(QString::fromUtf8(reply->readAll()))["data"];
        Testing::SocketPlayer old(server.SocketUrl(), "old-phone");
        old.Ask("User.Login",
                {{"udid", "old-phone"},
                 {"data",
                  JObject{{"type", "keru"}, {"openid", account["open_id"]}, {"token", account["token"]}}}});
        old.Ask("User.UploadEndGame", {{"info", progress}});
    }

    /// What the server keeps of the player: the name, the coins and the puzzles.
    JObject OnServer() {
        // Only the name is read from the answer; the coins and puzzles are the client's own
        // figures.
        const JToken row = Ask("User.GetUserInfo", JObject{{"id", Client::Ins->Player->Me.ID}});
        return {{"name", row["name"]}, {"coins", Coins()}, {"endGame", Client::Ins->Player->UnlockedEndGame}};
    }

    static bool Asked() { return Sees(Text(LString::confirm_merge)); }

    /// Started, logged in, and done with what the login brought.
    void Play(Testing::Launch launch) {
        // `Start` and not `Begin`, which waits for the main menu to be in front: here the merge
        // question may stand before it.
        Start(std::move(launch));
        // All three must hold at once: a finished login alone may still have requests under way
        // whose answers change the coins or puzzles.
        WaitUntil([] {
            return Client::Ins->Network->IsLogin() && Client::Ins->Network->Ws.IsIdle() &&
                   !UI::WaitTip::Ins->isVisible();
        });
        Advance(1);
    }

    // Must stay declared before `server`, which is built from its path and has to be gone before
    // the folder is removed.
    QTemporaryDir serverFolder;
    Server::EmbeddedServer server;
};

TEST_F(OldVersionJourney, TheOldCoinsPuzzlesAndNameAreTakenOnceAndTheAccountOnlyAfterTheYes) {
    MakeOldAccount("old_player", JObject{{"3", 30}, {"5", 12}});
    WriteOld("localUdid", "old-phone");
    WriteOld("coinsnum", "1234");
    WriteCleared(95);
    // The prefix is dropped wherever it stands.
    WriteOld("localNickName", QString("老") + BuildSettings::KEY_SAVE_CODE + "棋手");
    WriteOld("localAccount", "old_player");
    WriteOld("localPassword", OldPassword);

    Play(Game());
    ASSERT_TRUE(Asked());
    // Ninety puzzles make a chapter and the old ones begin at chapter 2, so 95 fill chapter 2 and
    // leave 5 in chapter 3.
    const JObject imported{{"2", 90}, {"3", 5}};
    EXPECT_EQ(Client::Ins->Player->UnlockedEndGame.ToString(), imported.ToString())
        << "the puzzles are the old app's alone until the player agrees";
    EXPECT_EQ(Coins(), StartingCoins + 1234);
    EXPECT_EQ(Client::Ins->Player->Me.Name, "老棋手");
    EXPECT_TRUE(HasOld("localPassword"));

    Choose("confirm");
    WaitFor(Text(LString::USER_RETURN_DIALOG_ON_BIND_CLICK_2));
    WaitUntil([] { return Client::Ins->Network->Ws.IsIdle(); });
    // Each chapter keeps the larger count: chapter 3 has 5 here and 30 in the account, which gives
    // 30 and not 35. Chapter 5 comes from the account alone.
    const JObject merged{{"2", 90}, {"3", 30}, {"5", 12}};
    EXPECT_EQ(Client::Ins->Player->UnlockedEndGame.ToString(), merged.ToString());
    EXPECT_FALSE(HasOld("localPassword")) << "the password is no longer needed";
    EXPECT_FALSE(QString::fromUtf8(Toolkit::Files::Read(Toolkit::Prefs::FilePath()).value_or(""))
                     .contains(QString::fromLatin1(QByteArray(OldPassword).toBase64()).left(8)));
    EXPECT_TRUE(HasOld("localUdid")) << "the other old values stay as the old app left them";
    const JObject afterMerge = OnServer();
    EXPECT_EQ(afterMerge["name"].AsString(), "老棋手");

    // Nothing is taken twice, and nothing is asked again.
    Play(Game());
    EXPECT_FALSE(Asked());
    EXPECT_EQ(OnServer().ToString(), afterMerge.ToString());
    // A second import would show here as 2000 + 2 * 1234 = 4468 coins.
    EXPECT_EQ(Coins(), StartingCoins + 1234);
    EXPECT_EQ(Client::Ins->Player->UnlockedEndGame.ToString(), merged.ToString());
}

TEST_F(OldVersionJourney, AllTheOldPuzzlesCountAndANoLeavesTheOldAccountApart) {
    // Chapter 1 is one that the import never fills, so its presence later would prove a merge.
    MakeOldAccount("old_player", JObject{{"1", 40}});
    WriteOld("localUdid", "old-phone");
    WriteCleared(540);
    WriteOld("localAccount", "old_player");
    WriteOld("localPassword", OldPassword);

    Play(Game());
    ASSERT_TRUE(Asked());
    JObject everything;
    // 540 puzzles are six chapters of 90, so chapters 2 to 7 are full and chapter 8 is open with
    // none cleared.
    for (int chapter = 2; chapter <= 7; ++chapter)
        everything.Add(QString::number(chapter), 90);
    everything.Add("8", 0);
    EXPECT_EQ(Client::Ins->Player->UnlockedEndGame.ToString(), everything.ToString());
    EXPECT_EQ(Coins(), StartingCoins) << "the old app left no coins";
    Choose("cancel");
    EXPECT_FALSE(HasOld("localPassword")) << "a password that will never be used is not kept";

    Play(Game());
    EXPECT_FALSE(Asked());
    EXPECT_FALSE(Client::Ins->Player->UnlockedEndGame.ContainsKey("1")) << "the old account was not merged";
    EXPECT_EQ(Client::Ins->Player->UnlockedEndGame.ToString(), everything.ToString());
}

TEST_F(OldVersionJourney, TheQuestionIsPutInEachEditionUntilItIsAnswered) {
    // This value alone brings up the question, without any stored account or password. Nobody
    // answers in the loop, so each of the four launches must ask again.
    WriteOld("localUdid", "old-phone");
    for (const bool tv : {false, true}) {
        for (const QString language : {"en", "zh"}) {
            Play(Game(tv, language));
            ASSERT_TRUE(Asked()) << tv << language.toStdString();
            Snapshot("old-version", "merge-question");
        }
    }
}

TEST_F(OldVersionJourney, WithoutTheOldAppNothingIsTakenOrAsked) {
    // The same coins and puzzles as in the first test, but without `localUdid`: its absence alone
    // must keep them from being imported.
    WriteOld("coinsnum", "1234");
    WriteCleared(95);
    Play(Game());
    EXPECT_FALSE(Asked());
    EXPECT_EQ(Coins(), StartingCoins);
    EXPECT_EQ(Client::Ins->Player->UnlockedEndGame.ToString(), "{}");
}

} // namespace
