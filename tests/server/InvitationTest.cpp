/*
 * Follows an invitation to a friend desk from the request to its end: a seat taken, a refusal, a
 * newer invitation or a lapse. Three visitors share the parts: a invites, b is the usual guest,
 * and c is the outsider, a second guest or b's opponent. Ask, ErrorOf and ExpectRefused send the
 * requests, and Pushed reads what the server tells the other side. Time passes by moving now.
 */
#include "server/ServerTest.h"
#include "server/model/Catalogue.h"
#include "server/model/Referee.h"
#include "server/model/Rules.h"

using namespace Server;

namespace {

/// Red mates in three when black helps.
const QList<int> MatingGame{33956, 17203, 34180, 18232, 13701};

// The clients are members of the derived class, so they are built after the base with its server
// and destroyed before it.
class InvitationTest : public ServerTest {
protected:
    static JObject Uid(const GameClient& player) { return {{"uid", player.Login["id"]}}; }
    /// The desk of the invitation that `invited` received.
    static int Invited(GameClient& invited) {
        // Takes one push off the client's list, so a second call waits for the next invitation.
        return invited.Pushed("Friend.OnInviteBattle")["P"]["desk"].AsInt();
    }
    // Both values must match: the right desk with another inviter's id is refused.
    static JObject Refusal(const GameClient& inviter, int desk) {
        return {{"uid", inviter.Login["id"]}, {"desk", desk}};
    }
    // Both sit down before either gets ready. The push to one of them is enough to know that the
    // game runs, which makes both players busy.
    static void StartCoinGame(GameClient& red, GameClient& black) {
        for (GameClient* player : {&red, &black})
            player->Ask("Desk.Join", {{"mode", 2}, {"coin", 200}});
        for (GameClient* player : {&red, &black})
            player->Ask("Desk.ChangeReady", {{"ready", true}});
        red.Pushed("Desk.OnStart");
    }

    std::unique_ptr<GameClient> a = Visitor("device-a");
    std::unique_ptr<GameClient> b = Visitor("device-b");
    std::unique_ptr<GameClient> c = Visitor("device-c");
};

TEST_F(InvitationTest, OnlyTheInvitedPlayerTakesTheSeatOnceAndAFriendDeskPlaysForNothing) {
    const JToken desk = a->Ask("Friend.InviteBattle", Uid(*b));
    EXPECT_EQ(desk["mode"].OptInt(), FriendMode);
    EXPECT_EQ(desk["myPlayer"]["id"], a->Login["id"]);
    const JToken invitation = b->Pushed("Friend.OnInviteBattle")["P"];
    EXPECT_EQ(invitation["desk"], desk["id"]);
    EXPECT_FALSE(invitation["friend"].AsBool());
    EXPECT_EQ(invitation["user"]["name"], a->Login["name"]);

    const int id = desk["id"].AsInt();
    // A desk opened by ordinary joining, for the case that needs one without an invitation.
    const int coinDesk = c->Ask("Desk.Join", {{"mode", 2}, {"coin", 200}})["id"].AsInt();
    ExpectRefused({
        {"a seat taken by another", c.get(), "Desk.JoinDesk", {{"id", id}}, Messages::NoSuchInvitation},
        {"a refusal by another", c.get(), "Friend.RefuseBattle", Refusal(*a, id), Messages::NoSuchInvitation},
        {"a refusal that names another inviter", b.get(), "Friend.RefuseBattle", Refusal(*c, id),
         Messages::NoSuchInvitation},
        {"a seat at a desk of no invitation",
         b.get(),
         "Desk.JoinDesk",
         {{"id", coinDesk}},
         Messages::NoSuchInvitation},
        {"a change of the inviter's desk", a.get(), "Desk.ChangeDesk", {}, Messages::BadRequest},
    });

    // The seat is still open to b, so none of the refused tries above has used the invitation up.
    const JToken seated = b->Ask("Desk.JoinDesk", {{"id", id}});
    EXPECT_EQ(seated["oppPlayer"]["id"], a->Login["id"]);
    EXPECT_EQ(a->Pushed("Desk.OnPlayerJoin")["P"]["player"]["id"], b->Login["id"]);
    ExpectRefused(
        {{"the seat taken twice", b.get(), "Desk.JoinDesk", {{"id", id}}, Messages::NoSuchInvitation}});

    for (GameClient* player : {a.get(), b.get()})
        player->Ask("Desk.ChangeReady", {{"ready", true}});
    a->Pushed("Desk.OnStart");
    EXPECT_EQ(c->Ask("User.GetUserInfo", {{"id", a->Login["id"]}})["desk"].OptInt(), id);
    EXPECT_EQ(c->Ask("Desk.GetList", {{"mode", FriendMode}})[0]["id"].OptInt(), id);

    // The game goes on after a restart of the server, for both players coming back to it.
    Restart();
    // These are pointers to the members, so that the new client takes the old one's place in a and
    // b themselves.
    for (std::unique_ptr<GameClient>* player : {&a, &b}) {
        (*player)->WaitUntilClosed();
        auto back = Connect();
        EXPECT_EQ(back->LogIn("User.Reconnect", (*player)->ReconnectParams())["desk"]["id"].OptInt(), id);
        *player = std::move(back);
    }
    c = Visitor("device-c");
    // The inviter has red, so a plays the moves at 0, 2 and 4 and b those at 1 and 3.
    for (int move = 0; move < MatingGame.size(); ++move)
        (move % 2 == 0 ? *a : *b).Ask("Game.AddMove", {{"mv", MatingGame[move]}});
    EXPECT_THAT(b->Pushed("Game.OnFinish")["P"], IsJson(R"({"result":1,"scoreChange":[0,0],"winner":0})"));

    // No entry, no stake, no score, but the game counts.
    EXPECT_EQ(a->Amount(Coin), Rules::StartingCoins);
    EXPECT_EQ(b->Amount(Coin), Rules::StartingCoins);
    EXPECT_EQ(a->ErrorOf("User.GetRewardCoinNew", {{"coin", 200}}), Messages::NothingEarned.En);
    const JToken card = c->Ask("User.GetUserInfo", {{"id", a->Login["id"]}});
    EXPECT_EQ(card["nScore"].OptInt(), 1000);
    EXPECT_EQ(card["win"].OptInt(), 1);
}

TEST_F(InvitationTest, AnInvitationGoesOnlyToAnOnlinePlayerWhoIsNotPlaying) {
    const auto away = Visitor("device-away");
    const JObject awayId = Uid(*away);
    away->Socket.close();
    away->WaitUntilClosed();
    // The server may notice the closed socket later than the client does, so the test asks until
    // the player shows as offline.
    WaitUntil([&] { return !a->Ask("User.GetUserInfo", {{"id", awayId["uid"]}})["status"].AsBool(); });
    StartCoinGame(*b, *c);
    ExpectRefused({
        {"oneself", a.get(), "Friend.InviteBattle", Uid(*a), Messages::NotToYourself},
        {"nobody", a.get(), "Friend.InviteBattle", {{"uid", 99999}}, Messages::NoSuchPlayer},
        {"one offline", a.get(), "Friend.InviteBattle", awayId, Messages::PlayerOffline},
        {"one playing", a.get(), "Friend.InviteBattle", Uid(*b), Messages::PlayerBusy},
        {"from a game", b.get(), "Friend.InviteBattle", Uid(*a), Messages::GameRunning},
    });
}

TEST_F(InvitationTest, AnInvitationEndsWithARefusalANewerOneOrAMinuteAndNoRobotComes) {
    a->Ask("Friend.InviteBattle", Uid(*b));
    const int refused = Invited(*b);
    b->Ask("Friend.RefuseBattle", Refusal(*a, refused));
    EXPECT_EQ(a->Pushed("Friend.OnInviteBattleRefuse")["P"]["desk"].OptInt(), refused);
    // The refusal has also taken the inviter away from the desk.
    EXPECT_EQ(a->ErrorOf("Desk.Resume"), Messages::NotAtDesk.En);
    ExpectRefused({{"a refusal twice", b.get(), "Friend.RefuseBattle", Refusal(*a, refused),
                    Messages::NoSuchInvitation}});

    // The inviter's newer invitation leaves the older desk.
    a->Ask("Friend.InviteBattle", Uid(*b));
    const int older = Invited(*b);
    a->Ask("Friend.InviteBattle", Uid(*c));
    const int newer = Invited(*c);
    ExpectRefused(
        {{"an older invitation", b.get(), "Desk.JoinDesk", {{"id", older}}, Messages::NoSuchInvitation}});
    EXPECT_EQ(a->Ask("Desk.Resume")["id"].OptInt(), newer);

    // A player alone at a coin desk gets a robot by now; the friend desk waits for the friend alone.
    const auto other = Visitor("device-other");
    other->Ask("Desk.Join", {{"mode", 2}, {"coin", 200}});
    now += Rules::RobotWaitSeconds;
    // This robot shows that the server has acted on the new time.
    EXPECT_TRUE(other->Pushed("Desk.OnPlayerJoin")["P"]["player"]["robot"].AsBool());
    // The answer comes after whatever was pushed before it, so a robot at the friend desk would be
    // known by now.
    a->Ask("Desk.Resume");
    EXPECT_FALSE(a->HasPushed("Desk.OnPlayerJoin"));

    // The two steps add up to exactly InvitationSeconds since the invitation was made, and by then
    // it has lapsed. The inviter hears of it by the same push as of a refusal.
    now += Rules::InvitationSeconds - Rules::RobotWaitSeconds;
    EXPECT_EQ(a->Pushed("Friend.OnInviteBattleRefuse")["P"]["desk"].OptInt(), newer);
    EXPECT_EQ(a->ErrorOf("Desk.Resume"), Messages::NotAtDesk.En);
    ExpectRefused(
        {{"a lapsed invitation", c.get(), "Desk.JoinDesk", {{"id", newer}}, Messages::NoSuchInvitation}});
}

} // namespace
