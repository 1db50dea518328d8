/*
 * Tests the stalls, rooms with rented desks where members play for coins, by sending requests from
 * four logged-in players to a running server. Each test starts from one stall with two desks, then
 * checks replies, the pushes that other players get, and rows read straight from the database.
 * Time passes when a test moves the server's clock, and coins are often set by SQL rather than
 * earned. Refusals usually go through a helper that also demands an unchanged database. A game is
 * set up in a fixed order: enter the stall, sit down, name the stake, then ready both players.
 */
#include "server/model/Stall.h"
#include "server/Operator.h"
#include "server/ServerTest.h"
#include "server/actions/Actions.h"
#include "server/base/Messages.h"
#include "server/model/Catalogue.h"
#include "server/model/Rules.h"

#include <QTest>

using namespace Server;

namespace {

/// Red mates in three when black helps.
const QList<int> MatingGame{33956, 17203, 34180, 18232, 13701};

int Id(const GameClient& client) {
    return client.Login["id"].AsInt();
}

/// The owner `a`, the members `b` and `d`, and `c`, who belongs to no stall, in a stall with two desks.
class StallTest : public ServerTest {
protected:
    // The stall must exist before anyone can join it or buy desks for it. The two desks get the
    // numbers 1 and 2, which the tests rely on, and are paid for one day, so a test that moves the
    // clock by a day or more loses them.
    StallTest() {
        a = Visitor("device-a");
        b = Visitor("device-b");
        c = Visitor("device-c");
        d = Visitor("device-d");
        stall =
            a->Ask("Stall.createStall", {{"title", "River Bank"}, {"notice", "Every evening"}})["stall"]["id"]
                .AsInt();
        for (GameClient* member : {b.get(), d.get()})
            member->Ask("Stall.joinStall", {{"id", stall}});
        a->Ask("Stall.buyStallDesk", {{"id", stall}, {"amount", 2}, {"day", 1}});
    }

    // The parameters that name the fixture's stall, with `more` laid over them; an "id" in `more`
    // would win.
    JObject Here(const JObject& more = {}) {
        JObject params{{"id", stall}};
        for (const QString& key : more.Keys())
            params[key] = more[key];
        return params;
    }
    // The desk number is written last, so it wins over a "deskID" in `more`. Desks count from 1
    // here, but a reply lists them from 0: Table(2) is "desks"[1].
    JObject Table(int number, const JObject& more = {}) {
        JObject params = Here(more);
        params["deskID"] = number;
        return params;
    }
    JObject Member(const GameClient& member, bool state) {
        return Here({{"memberID", Id(member)}, {"state", state}});
    }
    // The reply describes the whole stall, so the tests also call this for a member who is already
    // inside, to get a fresh look at its desks.
    JToken Enter(GameClient& member) { return member.Ask("Stall.enterStall", Here()); }
    // Writes the balance behind the server's back. It is an UPDATE, so a player without a coin row
    // in the bag would silently keep none.
    void SetCoins(const GameClient& player, int coins) {
        Sql(QString("UPDATE bag SET amount = %1 WHERE player = %2 AND item = 1").arg(coins).arg(Id(player)));
    }

    /// `red` sits down first and is the master; both ready, and the game starts.
    void StartGame(GameClient& red, GameClient& black, int stake = 0) {
        // The order matters: the first to sit becomes the master, only the master may name the
        // stake, and naming it takes back the other player's ready mark. So the stake comes before
        // both ready marks.
        Enter(red);
        Enter(black);
        red.Ask("Stall.enterStallDesk", Table(1));
        black.Ask("Stall.enterStallDesk", Table(1));
        red.Ask("Stall.selectStallDeskCoin", Table(1, {{"coin", stake}}));
        red.Ask("Stall.startStallDesk", Table(1));
        black.Ask("Stall.startStallDesk", Table(1));
        red.Pushed("Desk.OnStart");
        black.Pushed("Desk.OnStart");
    }
    // An even index is red's move and an odd one black's, so `from` must be an index into the
    // whole game: resuming at 2 gives the move to red again. Taking the push after each move makes
    // sure that the other side knows of it before it answers.
    void Play(GameClient& red, GameClient& black, const QList<int>& moves, int from = 0) {
        for (int index = from; index < moves.size(); ++index) {
            GameClient& mover = index % 2 == 0 ? red : black;
            GameClient& other = index % 2 == 0 ? black : red;
            mover.Ask("Game.AddMove", {{"mv", moves[index]}});
            other.Pushed("Game.OnAddMove");
        }
    }

    // Destroyed before the base class, so the clients are gone when its destructor stops the
    // server and checks the log.
    std::unique_ptr<GameClient> a, b, c, d;
    int stall = 0;
};

// Checks prices, the record of a new desk and the limits on buying, each refusal with the database
// left as it was.
TEST_F(StallTest, OpeningAStallAndBuyingDesksCostWhatTheTablesSay) {
    // The fixture paid 1,000 for the stall and 2 × 200 for two desks of a day.
    EXPECT_EQ(a->Amount(Coin), Rules::StartingCoins - 1000 - 2 * 200);
    const JToken bought = b->Ask("Stall.buyStallDesk", Here({{"amount", 1}, {"day", 7}}));
    // The reward entry carries the balance after the purchase, not the price: a desk for seven
    // days costs 1,200 coins.
    EXPECT_EQ(bought["rewards"][0]["amount"].AsInt(), Rules::StartingCoins - 1200);
    EXPECT_EQ(b->Amount(Coin), Rules::StartingCoins - 1200);
    // New desks are keyed by their number, and the fixture already took 1 and 2.
    const JToken desk = bought["desk"]["3"];
    EXPECT_EQ(desk["ownerID"].AsInt(), Id(*b));
    EXPECT_EQ(desk["targetDay"].AsInt(), now + 7 * Day);
    EXPECT_THAT(desk["mode"], IsJson(R"({"totalTime":1200,"stepTime":90,"countDown":30,"stepAdd":0})"));
    // -1 stands for no master, as long as nobody sits at the desk.
    EXPECT_EQ(desk["master"].AsInt(), -1);
    EXPECT_TRUE(desk["desk"].IsNone());

    // Both coin refusals rest on what was spent before: 1,400 by a and 1,200 by b. The other cases
    // are turned down for their parameters or for membership, whatever the coins. The title of 17
    // characters is too long, and one of blanks counts as none.
    ExpectRefused({
        {"a desk beyond the coins", b.get(), "Stall.buyStallDesk", Here({{"amount", 1}, {"day", 30}}),
         Messages::NotEnoughCoins},
        {"a stall beyond the coins",
         a.get(),
         "Stall.createStall",
         {{"title", "Second"}, {"notice", ""}},
         Messages::NotEnoughCoins},
        {"days that are not sold", b.get(), "Stall.buyStallDesk", Here({{"amount", 1}, {"day", 2}}),
         Messages::BadRequest},
        {"no desk", b.get(), "Stall.buyStallDesk", Here({{"amount", 0}, {"day", 1}}), Messages::BadRequest},
        {"too many at once", b.get(), "Stall.buyStallDesk", Here({{"amount", 6}, {"day", 1}}),
         Messages::BadRequest},
        {"for a stall one does not belong to", c.get(), "Stall.buyStallDesk",
         Here({{"amount", 1}, {"day", 1}}), Messages::NotStallMember},
        {"without a title",
         c.get(),
         "Stall.createStall",
         {{"title", "  "}, {"notice", ""}},
         Messages::BadStallText},
        {"with a long title",
         c.get(),
         "Stall.createStall",
         {{"title", QString(17, 'x')}, {"notice", ""}},
         Messages::BadStallText},
        {"with a hidden character",
         c.get(),
         "Stall.createStall",
         {{"title", "Bank\u202e"}, {"notice", ""}},
         Messages::BadStallText},
    });

    // A stall holds a bounded number of desks, and a player owns a bounded number of stalls.
    SetCoins(*c, 1'000'000);
    // The large balance rules out the price as the reason for a refusal. Until now c owned no
    // stall, so the loop ends exactly at the limit.
    for (int made = 0; made < Rules::MaxStallsOwned; ++made)
        c->Ask("Stall.createStall", {{"title", "Mine"}, {"notice", ""}});
    const int mine = c->Ask("Stall.queryStall")["me"][0]["id"].AsInt();
    // Works only while the desk limit is a multiple of the largest purchase. With a limit of 7 and
    // 5 at once, the second purchase would already go over it.
    for (int bought = 0; bought < Rules::MaxStallDesks; bought += Rules::MaxDesksBoughtAtOnce)
        c->Ask("Stall.buyStallDesk", {{"id", mine}, {"amount", Rules::MaxDesksBoughtAtOnce}, {"day", 1}});
    ExpectRefused({
        {"a stall too many",
         c.get(),
         "Stall.createStall",
         {{"title", "More"}, {"notice", ""}},
         Messages::TooManyStalls},
        {"a desk too many",
         c.get(),
         "Stall.buyStallDesk",
         {{"id", mine}, {"amount", 1}, {"day", 1}},
         Messages::TooManyStallDesks},
    });
}

// Goes through the duties of owner, manager, plain member and stranger: first what each may not
// do, then what the owner and a manager may.
TEST_F(StallTest, EachRightBelongsToItsDuty) {
    // Two managers are needed to try one against the other. The owner's seat at desk 1 makes him
    // its master and gives the stranger a desk to try to watch.
    a->Ask("Stall.setStallMemberAuthor", Member(*b, true));
    a->Ask("Stall.setStallMemberAuthor", Member(*d, true));
    a->Ask("Stall.enterStallDesk", Table(1));
    // The list is built before the first request is sent, so the owner's Enter inside it is over
    // before the database is first dumped. With one stall and two desks in the database, `stall +
    // 1` and desk 9 name nothing. The last case sends the number 1 where a boolean is required.
    ExpectRefused({
        {"entering a stall one has not joined", c.get(), "Stall.enterStall", Here(),
         Messages::NotStallMember},
        {"sitting down in it", c.get(), "Stall.enterStallDesk", Table(2), Messages::NotStallMember},
        {"watching there", c.get(), "Stall.enterStallDeskWatch", Table(1), Messages::NotStallMember},
        {"watching from the lobby",
         c.get(),
         "Desk.EnterWatch",
         {{"deskid", Enter(*a)["desks"][0]["desk"]["id"]}},
         Messages::NotStallMember},
        {"a stall that does not exist",
         b.get(),
         "Stall.enterStall",
         {{"id", stall + 1}},
         Messages::NoSuchStall},
        {"a desk that does not exist", b.get(), "Stall.enterStallDesk", Table(9), Messages::NoSuchDesk},
        {"renaming by a manager", b.get(), "Stall.changeStallName", Here({{"title", "Mine"}}),
         Messages::StallOwnerOnly},
        {"a new notice by a manager", b.get(), "Stall.changeStallNotice", Here({{"notice", "Mine"}}),
         Messages::StallOwnerOnly},
        {"deleting by a manager", b.get(), "Stall.deleteStall", Here(), Messages::StallOwnerOnly},
        {"clearing descriptions by a manager", b.get(), "Stall.clearAllStallDeskDesc", Here(),
         Messages::StallOwnerOnly},
        {"describing a desk by a manager", b.get(), "Stall.changeStallDeskDesc", Table(1, {{"desc", "x"}}),
         Messages::StallOwnerOnly},
        {"locking a desk by a manager", b.get(), "Stall.changeStallDeskPasswd", Table(1, {{"passwd", "x"}}),
         Messages::StallOwnerOnly},
        {"naming a manager by a manager", b.get(), "Stall.setStallMemberAuthor", Member(*d, false),
         Messages::StallOwnerOnly},
        {"the owner naming himself", a.get(), "Stall.setStallMemberAuthor", Member(*a, true),
         Messages::NotToThisMember},
        {"muting the owner", b.get(), "Stall.setStallMemberForbid", Member(*a, true),
         Messages::NotToThisMember},
        {"blacklisting the owner", b.get(), "Stall.setStallMemberBlack", Member(*a, true),
         Messages::NotToThisMember},
        {"muting oneself", b.get(), "Stall.setStallMemberForbid", Member(*b, true),
         Messages::NotToThisMember},
        {"the owner muting himself", a.get(), "Stall.setStallMemberForbid", Member(*a, true),
         Messages::NotToThisMember},
        {"a manager muting a manager", b.get(), "Stall.setStallMemberForbid", Member(*d, true),
         Messages::NotToThisMember},
        {"a manager blacklisting a manager", b.get(), "Stall.setStallMemberBlack", Member(*d, true),
         Messages::NotToThisMember},
        {"a stranger muting", c.get(), "Stall.setStallMemberForbid", Member(*b, true),
         Messages::NotToThisMember},
        {"muting a stranger", a.get(), "Stall.setStallMemberForbid", Member(*c, true),
         Messages::NotStallMember},
        {"a manager naming the stake", b.get(), "Stall.selectStallDeskCoin", Table(1, {{"coin", 100}}),
         Messages::NotDeskMaster},
        {"a ready mark without a seat", b.get(), "Stall.startStallDesk", Table(1), Messages::NotAtDesk},
        {"a state that is not one", a.get(), "Stall.setStallMemberForbid",
         Here({{"memberID", Id(*b)}, {"state", 1}}), Messages::BadRequest},
    });

    // The owner may, and so may a manager with a plain member.
    a->Ask("Stall.setStallMemberAuthor", Member(*d, false));
    // Here b is still a manager, while d has just become a plain member again.
    EXPECT_EQ(b->Ask("Stall.setStallMemberForbid", Member(*d, true))["accountState"].AsInt(), Stall::Muted);
    // The account state is a set of flags: blacklisting adds its flag and leaves the mute in
    // place.
    EXPECT_EQ(a->Ask("Stall.setStallMemberBlack", Member(*d, true))["accountState"].AsInt(),
              Stall::Muted | Stall::Blacklisted);
    // Blanks around a title are cut off before it is stored.
    EXPECT_EQ(a->Ask("Stall.changeStallName", Here({{"title", " Quay "}}))["title"].AsString(), "Quay");
    EXPECT_EQ(a->Ask("Stall.queryStall")["me"][0]["title"].AsString(), "Quay");
    // Without the manager's right, b is back to duty 1, that of a plain member.
    EXPECT_EQ(a->Ask("Stall.setStallMemberAuthor", Member(*b, false))["duty"].AsInt(), 1);
}

// Blacklists a member twice, once while he waits at a desk and once during his game, because only
// the first puts him out at once.
TEST_F(StallTest, ABlacklistedMemberIsPutOutAndEntersNothing) {
    Enter(*a);
    Enter(*b);
    b->Ask("Stall.enterStallDesk", Table(2));
    // Alone at desk 2, b is its master; this is the state that the blacklisting below must undo.
    EXPECT_EQ(Enter(*a)["desks"][1]["master"].AsInt(), Id(*b));
    a->Ask("Stall.setStallMemberBlack", Member(*b, true));
    // Out of the stall and off the seat, which the members inside hear.
    const JToken desk = Enter(*a)["desks"][1];
    EXPECT_TRUE(desk["desk"].IsNone());
    EXPECT_EQ(desk["master"].AsInt(), -1);
    ExpectRefused({
        {"entering", b.get(), "Stall.enterStall", Here(), Messages::StallBlacklisted},
        {"joining again", b.get(), "Stall.joinStall", Here(), Messages::StallBlacklisted},
        {"sitting down", b.get(), "Stall.enterStallDesk", Table(1), Messages::StallBlacklisted},
        {"buying a desk", b.get(), "Stall.buyStallDesk", Here({{"amount", 1}, {"day", 1}}),
         Messages::StallBlacklisted},
    });
    // Lifting the ban clears the flag, and no mark is left that would keep him from entering.
    a->Ask("Stall.setStallMemberBlack", Member(*b, false));
    EXPECT_EQ(Enter(*b)["me"]["accountState"].AsInt(), 0);

    // A game that runs plays to its end; then the blacklisted player may leave, but not play again.
    StartGame(*a, *b);
    a->Ask("Stall.setStallMemberBlack", Member(*b, true));
    // Both players keep their seats after a game, which is why b could try to ready again and then
    // has a seat to leave.
    a->Ask("Game.GiveUp");
    ExpectRefused(
        {{"readying again", b.get(), "Desk.ChangeReady", {{"ready", true}}, Messages::StallBlacklisted}});
    b->Ask("Stall.leaveStallDesk", Table(1));
    // The seat that remains is a's.
    EXPECT_EQ(Sql("SELECT count(*) FROM seat"), "1");
}

// Follows a desk password through replies and pushes, then through the limit on wrong tries.
TEST_F(StallTest, OnlyTheOwnerReadsADesksPasswordAndTriesAreCounted) {
    Enter(*b);
    EXPECT_EQ(a->Ask("Stall.changeStallDeskPasswd", Table(1, {{"passwd", "s3cret!"}}))["passwd"].AsString(),
              "s3cret!");
    // The mask does not give away the length: six stars stand for a password of seven characters.
    EXPECT_EQ(b->Pushed("Stall.OnStallDesk")["P"]["desk"][0]["passwd"].AsString(), "******");
    EXPECT_EQ(Enter(*a)["desks"][0]["passwd"].AsString(), "s3cret!");
    EXPECT_EQ(Enter(*b)["desks"][0]["passwd"].AsString(), "******");
    // A desk without a password shows an empty text rather than stars, so members can tell an open
    // desk from a locked one.
    EXPECT_EQ(Enter(*b)["desks"][1]["passwd"].AsString(), "");
    // The empty password is accepted and takes the lock off. The others are refused for a blank,
    // for letters outside ASCII and for being 17 characters long.
    for (const char* password : {"", "has space", "\u00e9t\u00e9", "seventeen-chars!!"})
        EXPECT_EQ(a->ErrorOf("Stall.changeStallDeskPasswd", Table(1, {{"passwd", password}})),
                  QString(password).isEmpty() ? "" : Messages::BadDeskPassword.En)
            << password;
    // The loop began by removing the password, so it is set again for the tries below.
    a->Ask("Stall.changeStallDeskPasswd", Table(1, {{"passwd", "s3cret!"}}));

    // The order of the list is part of the test. First b uses up his tries, then d, who sends no
    // password, still hears that it is wrong and not that he is over the limit, and last b is
    // stopped even with the right one. Since refused requests must leave the tables unchanged, the
    // count of tries cannot be stored in them.
    std::vector<Refused> wrong;
    for (int tries = 0; tries < Rules::WrongDeskPasswordsInHour; ++tries)
        wrong.push_back({"a wrong password", b.get(), "Stall.enterStallDesk",
                         Table(1, {{"passwd", "secret"}}), Messages::WrongDeskPassword});
    wrong.push_back({"none", d.get(), "Stall.enterStallDesk", Table(1), Messages::WrongDeskPassword});
    wrong.push_back({"the right one after too many wrong", b.get(), "Stall.enterStallDesk",
                     Table(1, {{"passwd", "s3cret!"}}), Messages::HourlyLimit});
    ExpectRefused(wrong);
    // The count is the guesser's: another member types it right, and the next hour is a new one.
    EXPECT_TRUE(d->Ask("Stall.enterStallDesk", Table(1, {{"passwd", "s3cret!"}}))["desk"].IsObject());
    // A full hour is enough for b to be let in again.
    now += 3600;
    EXPECT_EQ(
        b->Ask("Stall.enterStallDesk", Table(1, {{"passwd", "s3cret!"}}))["desk"]["myPlayer"]["id"].AsInt(),
        Id(*b));
}

TEST_F(StallTest, TheMasterSetsStakeAndClockBeforeTheGameWithinBothPlayersCoins) {
    Enter(*a);
    Enter(*b);
    EXPECT_EQ(a->Ask("Stall.enterStallDesk", Table(1))["master"].AsInt(), Id(*a));
    // 800 coins lie between the two stakes tried below: 1,000 is refused and 500 is taken.
    SetCoins(*b, 800);
    EXPECT_EQ(b->Ask("Stall.enterStallDesk", Table(1))["master"].AsInt(), Id(*a));
    // Readied now, so that the change of stake below has a mark to take back.
    b->Ask("Stall.startStallDesk", Table(1));
    // 150 coins and 601 seconds are values near the ones on offer; they are refused, not rounded.
    // A clock must come with its three parts, and no default fills in for the missing one.
    ExpectRefused({
        {"by the other player", b.get(), "Stall.selectStallDeskCoin", Table(1, {{"coin", 100}}),
         Messages::NotDeskMaster},
        {"a stake that is not offered", a.get(), "Stall.selectStallDeskCoin", Table(1, {{"coin", 150}}),
         Messages::BadRequest},
        {"a stake beyond the other's coins", a.get(), "Stall.selectStallDeskCoin", Table(1, {{"coin", 1000}}),
         Messages::StakeNotCovered},
        {"a clock that is not offered", a.get(), "Stall.editStallDeskRule",
         Table(1, {{"totalTime", 601}, {"stepTime", 60}, {"countDown", 30}}), Messages::BadRequest},
        {"a clock with a part missing", a.get(), "Stall.editStallDeskRule",
         Table(1, {{"totalTime", 600}, {"stepTime", 60}}), Messages::BadRequest},
    });

    a->Ask("Stall.selectStallDeskCoin", Table(1, {{"coin", 500}}));
    // The other player hears the whole record, game and master kept, and is no longer ready.
    const JToken pushed = b->Pushed("Stall.OnEditStallDeskRule")["P"];
    EXPECT_EQ(pushed["coin"].AsInt(), 500);
    EXPECT_EQ(pushed["master"].AsInt(), Id(*a));
    EXPECT_EQ(pushed["desk"]["myPlayer"]["id"].AsInt(), Id(*b));
    EXPECT_FALSE(pushed["desk"]["myPlayer"]["ready"].AsBool());
    EXPECT_EQ(pushed["desk"]["oppPlayer"]["coin"].AsInt(), 500);
    // The "stepAdd" of the reply comes from the server, as the request does not send it.
    EXPECT_THAT(a->Ask("Stall.editStallDeskRule",
                       Table(1, {{"totalTime", 600}, {"stepTime", 60}, {"countDown", 10}})),
                IsJson(R"({"mode":{"totalTime":600,"stepTime":60,"countDown":10,"stepAdd":0}})"));
    // A player whose coins do not reach the stake cannot sit down there.
    Enter(*d);
    // One coin less than the stake of 500. Then b leaves, so that the coins and not a full desk
    // are the reason for the refusal.
    SetCoins(*d, 499);
    b->Ask("Stall.leaveStallDesk", Table(1));
    ExpectRefused({{"a seat beyond one's coins", d.get(), "Stall.enterStallDesk", Table(1),
                    Messages::StakeNotCovered}});

    // The master takes his time over the choices; the other player, ready, waits.
    b->Ask("Stall.enterStallDesk", Table(1));
    b->Ask("Stall.startStallDesk", Table(1));
    // Twice the time allowed for readying passes on the server's clock. The real wait lets the
    // server's timer run and see it; both seats must still be taken afterwards.
    now += 2 * Rules::ReadySeconds;
    QTest::qWait(600);
    EXPECT_EQ(Sql("SELECT count(*) FROM seat"), "2");
    // The other player is ready already, so the master's mark starts the game.
    a->Ask("Stall.startStallDesk", Table(1));
    ExpectRefused({{"during the game", a.get(), "Stall.selectStallDeskCoin", Table(1, {{"coin", 100}}),
                    Messages::GameRunning}});
}

// Plays three games in the same seats, ended by mate, by draw and by giving up, and follows the
// coins through each.
TEST_F(StallTest, TheLoserPaysTheStakeToTheWinnerAndADrawMovesNothing) {
    SetCoins(*a, 3000);
    SetCoins(*b, 3000);
    // The third player joins to watch, which shows that a spectator's finish message has no coins
    // in it.
    c->Ask("Stall.joinStall", Here());
    StartGame(*a, *b, 1000);
    Enter(*c);
    c->Ask("Stall.enterStallDeskWatch", Table(1));
    Play(*a, *b, MatingGame);
    // The message gives the new balance: 3,000 plus the stake of 1,000 for the winner, 3,000 minus
    // 1,000 for the loser.
    EXPECT_EQ(a->Pushed("Game.OnFinish")["P"]["coin"].AsInt(), 4000);
    EXPECT_EQ(b->Pushed("Game.OnFinish")["P"]["coin"].AsInt(), 2000);
    EXPECT_TRUE(c->Pushed("Game.OnFinish")["P"]["coin"].IsNone());
    EXPECT_EQ(a->Amount(Coin), 4000);
    EXPECT_EQ(b->Amount(Coin), 2000);
    // It is paid once: the reward claim of other desks gives nothing here, whoever asks.
    ExpectRefused({
        {"the winner's claim", a.get(), "User.GetRewardCoinNew", {{"coin", 1000}}, Messages::NothingEarned},
        {"the loser's claim", b.get(), "User.GetRewardCoinNew", {{"coin", 500}}, Messages::NothingEarned},
    });

    // A draw moves nothing.
    a->Ask("Stall.startStallDesk", Table(1));
    // The players are still seated and the stake still stands, so two ready marks are enough for
    // the next game.
    b->Ask("Stall.startStallDesk", Table(1));
    a->Pushed("Desk.OnStart");
    b->Pushed("Desk.OnStart");
    a->Ask("Game.RequestDraw");
    b->Pushed("Game.OnRequestDraw");
    b->Ask("Game.ConfirmDraw", {{"agree", true}});
    EXPECT_EQ(a->Pushed("Game.OnFinish")["P"]["coin"].AsInt(), 4000);
    EXPECT_EQ(b->Amount(Coin), 2000);

    // A loser who has spent his coins meanwhile pays what is left.
    a->Ask("Stall.startStallDesk", Table(1));
    b->Ask("Stall.startStallDesk", Table(1));
    a->Pushed("Desk.OnStart");
    // Changed after the start, when the stake has already been accepted. Of the 1,000 owed, 300
    // are there: the winner goes from 4,000 to 4,300 and the loser to 0, not below.
    SetCoins(*b, 300);
    b->Ask("Game.GiveUp");
    EXPECT_EQ(a->Amount(Coin), 4300);
    EXPECT_EQ(b->Amount(Coin), 0);
    // Two wins, no loss and one draw for a, from the three games above.
    EXPECT_EQ(Sql(QString("SELECT wins, losses, draws, normal_score FROM player WHERE id = %1").arg(Id(*a))),
              "2|0|1|1000");
}

TEST_F(StallTest, PushesReachOnlyTheMembersInsideThatStall) {
    c->Ask("Stall.joinStall", Here());
    // c belongs but is not inside; d is inside a stall of his own.
    SetCoins(*d, 5000);
    // The fixture made d a member of the first stall, so being inside another one is what must
    // keep its pushes from him.
    const int other =
        d->Ask("Stall.createStall", {{"title", "Other"}, {"notice", ""}})["stall"]["id"].AsInt();
    d->Ask("Stall.enterStall", {{"id", other}});
    // Each hears of their own coming too, like everyone inside.
    Enter(*a);
    EXPECT_THAT(a->Pushed("Stall.OnMemberEnter")["P"], IsJson(QString(R"({"id":%1,"online":1})").arg(stall)));
    EXPECT_EQ(a->Pushed("Stall.OnMemberChange")["P"]["id"].AsInt(), Id(*a));
    // Takes out the pushes of d's own entry, or the check at the end would mistake them for news
    // from the first stall.
    for (const char* push : {"Stall.OnMemberEnter", "Stall.OnMemberChange"})
        d->Pushed(push);
    EXPECT_EQ(Enter(*b)["stall"]["title"].AsString(), "River Bank");
    EXPECT_THAT(a->Pushed("Stall.OnMemberEnter")["P"], IsJson(QString(R"({"id":%1,"online":2})").arg(stall)));
    // State 0 is inside the stall without a seat; at a desk it becomes 2, with the desk's number
    // beside it.
    EXPECT_EQ(a->Pushed("Stall.OnMemberChange")["P"]["state"].AsInt(), 0);

    b->Ask("Stall.enterStallDesk", Table(2));
    EXPECT_EQ(a->Pushed("Stall.OnStallDesk")["P"]["desk"][0]["desk"]["myPlayer"]["id"].AsInt(), Id(*b));
    const JToken change = a->Pushed("Stall.OnMemberChange")["P"];
    EXPECT_EQ(change["state"].AsInt(), 2);
    EXPECT_EQ(change["deskID"].AsInt(), 2);

    b->Ask("Stall.leaveStall", Here());
    EXPECT_THAT(a->Pushed("Stall.OnMemberLeave")["P"], IsJson(QString(R"({"id":%1,"online":1})").arg(stall)));
    // Leaving the stall left the waiting seat too.
    EXPECT_TRUE(Enter(*a)["desks"][1]["desk"].IsNone());
    for (GameClient* outside : {c.get(), d.get()}) {
        // The reply to a request follows whatever the server sent on that connection earlier, so a
        // push that went out wrongly has arrived before the check looks for it.
        outside->Ask("Stall.queryStall");
        for (const char* push : {"Stall.OnMemberEnter", "Stall.OnMemberChange", "Stall.OnStallDesk"})
            EXPECT_FALSE(outside->HasPushed(push)) << push;
    }
    // Going offline is leaving. The owner comes first among the members.
    const int owner = Id(*a);
    a.reset();
    // The server learns of the closed connection in its own time, so the state is asked for until
    // it turns to 4, offline.
    WaitUntil([&] {
        const JToken members = d->Ask("Stall.enterStall", Here())["member"];
        return members[0]["id"].AsInt() == owner && members[0]["state"].AsInt() == 4;
    });
}

// Tries both sides of the idle limit, a stall kept by a visitor, and the notice to members when it
// is taken back.
TEST_F(StallTest, AStallNobodyVisitsForTenDaysIsTakenBackAndItsMembersAreToldOnce) {
    Enter(*b);
    b->Ask("Stall.leaveStall", Here());
    // One second short of the limit, so the stall must still be there.
    now += Rules::StallIdleDays * Day - 1;
    EXPECT_EQ(a->Ask("Stall.queryStall")["me"].AsArray().Count(), 1);
    // Someone inside keeps it.
    Enter(*d);
    // The limit has now passed since b left, and d's presence alone keeps the stall.
    now += 2 * Day;
    EXPECT_TRUE(a->Ask("Stall.queryStall")["delete"].AsArray().IsEmpty());
    d->Ask("Stall.leaveStall", Here());

    // The operator lets the days pass while the server runs.
    Operator(folder.path(), [this] { return now * 1000; }).AdvanceClock(Rules::StallIdleDays);
    // The first query by each member reports the stall as deleted and the second does not, so the
    // notice is kept for each member separately.
    for (GameClient* member : {a.get(), b.get()}) {
        const JToken query = member->Ask("Stall.queryStall");
        EXPECT_THAT(query["delete"], IsJson(QString(R"([{"id":%1}])").arg(stall)));
        EXPECT_TRUE(query["me"].AsArray().IsEmpty());
        EXPECT_TRUE(member->Ask("Stall.queryStall")["delete"].AsArray().IsEmpty());
    }
    EXPECT_EQ(d->ErrorOf("Stall.enterStall", Here()), Messages::NoSuchStall.En);
    // The stall's desks go with it.
    EXPECT_EQ(Sql("SELECT count(*) FROM stall_desk"), "0");
}

TEST_F(StallTest, ADeskThatRanOutRefusesEveryone) {
    Enter(*b);
    b->Ask("Stall.enterStallDesk", Table(2));
    // The desks were paid for one day, and the clock stands exactly at their end, which already
    // counts as over.
    now += Day;
    // The desk that nobody waits at is gone, whether a query or the server's own look at the stalls comes
    // first.
    EXPECT_TRUE(Enter(*a)["desks"].AsArray().IsEmpty());
    a->Ask("Stall.queryStall");
    // Desk 2 has run out as well and is no longer listed, but its row stays while b sits there.
    // Without it, he would have no seat to leave properly below.
    EXPECT_EQ(Sql("SELECT group_concat(number) FROM stall_desk"), "2");
    ExpectRefused({
        {"sitting down", a.get(), "Stall.enterStallDesk", Table(1), Messages::NoSuchDesk},
        {"readying where one waited", b.get(), "Desk.ChangeReady", {{"ready", true}}, Messages::NoSuchDesk},
    });
    // Leaving it is always allowed.
    EXPECT_EQ(b->Ask("Stall.leaveStallDesk", Table(2))["master"].AsInt(), -1);
}

// Covers the texts, favourites and the list of hot stalls, then deletes the stall: refused during
// a game, allowed with people still seated or watching.
TEST_F(StallTest, TheOwnerWritesTheTextsAndDeletesTheStallBetweenGames) {
    Enter(*b);
    EXPECT_EQ(a->Ask("Stall.changeStallNotice", Here({{"notice", "Closed on Monday"}}))["notice"].AsString(),
              "Closed on Monday");
    // An owner need not be inside to do this; so far only b has entered.
    a->Ask("Stall.changeStallDeskDesc", Table(1, {{"desc", "Quiet"}}));
    EXPECT_EQ(b->Pushed("Stall.OnStallDesk")["P"]["desk"][0]["desc"].AsString(), "Quiet");
    EXPECT_EQ(Enter(*b)["stall"]["notice"].AsString(), "Closed on Monday");
    ExpectRefused({
        {"a long description", a.get(), "Stall.changeStallDeskDesc", Table(1, {{"desc", QString(17, 'x')}}),
         Messages::BadStallText},
        {"a long notice", a.get(), "Stall.changeStallNotice", Here({{"notice", QString(101, 'x')}}),
         Messages::BadStallText},
    });
    // The reply lists both desks, including the one that had no description.
    const JToken cleared = a->Ask("Stall.clearAllStallDeskDesc", Here());
    EXPECT_EQ(cleared.AsArray().Count(), 2);
    EXPECT_EQ(cleared[0]["desc"].AsString(), "");

    // Favourites are any stall's, turned on and off.
    EXPECT_THAT(c->Ask("Stall.favoritesStall", Here()),
                IsJson(QString(R"({"state":true,"id":%1})").arg(stall)));
    EXPECT_EQ(c->Ask("Stall.queryStall")["favorites"][0]["id"].AsInt(), stall);
    // The same request turns the mark on and, sent again, off.
    EXPECT_FALSE(c->Ask("Stall.favoritesStall", Here())["state"].AsBool());
    EXPECT_TRUE(c->Ask("Stall.queryStall")["favorites"].AsArray().IsEmpty());
    // The hot stalls are those with the most members inside.
    SetCoins(*c, 5000);
    // An empty second stall gives the list something to rank: the first has one member inside, b,
    // and must come before it.
    c->Ask("Stall.createStall", {{"title", "Empty"}, {"notice", ""}});
    const JToken hot = c->Ask("Stall.queryStall")["hot"];
    EXPECT_EQ(hot.AsArray().Count(), 2);
    EXPECT_THAT(hot[0],
                IsJson(QString(R"({"id":%1,"ownerName":%2,"title":"River Bank","online":1,"owner":%3})")
                           .arg(stall)
                           .arg(a->Login["name"].ToJsonString())
                           .arg(Id(*a))));

    StartGame(*a, *b);
    ExpectRefused({{"deleting during a game", a.get(), "Stall.deleteStall", Here(), Messages::GameInStall}});
    // Ends the game but leaves both players in their seats, and the next lines add a waiting
    // player at desk 2 and a spectator at desk 1. Deleting must clear away each of these.
    b->Ask("Game.GiveUp");
    Enter(*d);
    d->Ask("Stall.enterStallDesk", Table(2));
    c->Ask("Stall.joinStall", Here());
    Enter(*c);
    c->Ask("Stall.enterStallDeskWatch", Table(1));
    EXPECT_THAT(a->Ask("Stall.deleteStall", Here()), IsJson(QString(R"({"id":%1})").arg(stall)));
    EXPECT_TRUE(b->Ask("Stall.queryStall")["me"].AsArray().IsEmpty());
    // The three counts are added up, so a single row left in one of the tables is enough to fail.
    EXPECT_EQ(Sql("SELECT (SELECT count(*) FROM seat) + (SELECT count(*) FROM watcher) + "
                  "(SELECT count(*) FROM desk)"),
              "0");
    // Only a stall that was taken back is reported so.
    EXPECT_TRUE(b->Ask("Stall.queryStall")["delete"].AsArray().IsEmpty());
}

TEST_F(StallTest, AStallGameResumedAfterARestartPlaysOnInItsStall) {
    SetCoins(*a, 3000);
    SetCoins(*b, 3000);
    StartGame(*a, *b, 500);
    Play(*a, *b, MatingGame.mid(0, 2));
    // The clients are connected to the old server and cannot outlive it usefully; new ones log in
    // with the same device names and so as the same players.
    a.reset();
    b.reset();
    Restart();

    a = Visitor("device-a");
    b = Visitor("device-b");
    // The login reply itself carries the unfinished game, with its stall, its desk and the two
    // moves played so far.
    const JToken desk = a->Login["desk"];
    EXPECT_EQ(desk["mode"].AsInt(), 7);
    EXPECT_EQ(desk["stallID"].AsInt(), stall);
    EXPECT_EQ(desk["stallDeskID"].AsInt(), 1);
    EXPECT_EQ(desk["moveList"].AsArray().Count(), 2);
    const JToken entered = Enter(*a)["desks"][0];
    EXPECT_EQ(entered["desk"]["state"].AsInt(), 2);
    // The master survives the restart too.
    EXPECT_EQ(entered["master"].AsInt(), Id(*a));
    Enter(*b);
    // Starts at index 2, red's second move, and ends in the mate, which pays the stake of 500
    // agreed before the restart.
    Play(*a, *b, MatingGame, 2);
    EXPECT_EQ(a->Pushed("Game.OnFinish")["P"]["coin"].AsInt(), 3500);
    EXPECT_EQ(b->Amount(Coin), 2500);
}

TEST_F(StallTest, AMutedMemberWatchesWithoutWritingAndNoRobotSitsDown) {
    c->Ask("Stall.joinStall", Here());
    StartGame(*a, *b);
    Enter(*c);
    c->Ask("Stall.enterStallDeskWatch", Table(1));
    // Goes through before the mute, which shows that the refusal below comes from the mute and not
    // from watching.
    c->Ask("Desk.SendWatchChat", {{"msg", "Nice"}});
    a->Ask("Stall.setStallMemberForbid", Member(*c, true));
    ExpectRefused(
        {{"writing while muted", c.get(), "Desk.SendWatchChat", {{"msg", "Nice"}}, Messages::MutedInStall}});
    // The game at desk 1 has the only row; a stall desk where nobody sits has none.
    EXPECT_EQ(Sql("SELECT count(*) FROM desk WHERE mode = 7"), "1");

    // A lone player waits for a member, never for a robot; the stall's desks are not listed in the lobby.
    EXPECT_TRUE(a->Ask("Desk.GetList").AsArray().IsEmpty());
    d->Ask("Stall.enterStall", Here());
    d->Ask("Stall.enterStallDesk", Table(2));
    // Long enough for a robot to have come if the desk allowed one.
    now += 2 * Rules::RobotWaitSeconds;
    // The desks' clocks are looked at several times a second.
    QTest::qWait(600);
    EXPECT_EQ(Sql("SELECT count(*) FROM seat WHERE robot_name != ''"), "0");
    ExpectRefused({
        {"changing desk", d.get(), "Desk.ChangeDesk", {}, Messages::BadRequest},
        {"changing stake", d.get(), "Desk.ChangeDeskCoin", {{"coin", 200}}, Messages::NoSuchField},
    });
}

// A fault of the server's own would be logged, which fails the test. The stall, a game at its first desk
// (which keeps it from being deleted) and a waiting seat at its second are there, so that the odd values
// reach past the first checks.
TEST_F(StallTest, NoStallActionStumblesOverOddParameters) {
    // Wrong types, fractions, negative and huge numbers, a lone surrogate and nested containers.
    // 4294967297 is 2^32 + 1, which would pass for 1 if it were cut to 32 bits.
    const JArray values =
        JToken::Parse(
            R"([null, true, -1, 0, 1, 2, 1.5, 4294967297, 1e300, "", "'; DROP TABLE bag; --", "\ud800",
                         [], [[]], [{"id":1}], {}, {"1":"x"}])")
            .AsArray();
    StartGame(*a, *b);
    Enter(*d);
    d->Ask("Stall.enterStallDesk", Table(2));
    // Each action gets 69 requests: for each of the 17 values one with real ids and three with one
    // id replaced, and at the end one whose parameters are an array.
    for (const Action& action : StallActions()) {
        for (const JToken value : values) {
            now += 1;
            JObject params{{"id", stall}, {"deskID", 1}, {"memberID", Id(*b)}};
            for (const char* name : {"title", "notice", "passwd", "desc", "coin", "amount", "day", "state",
                                     "totalTime", "stepTime", "countDown"})
                params[name] = value;
            // The answer is ignored, since a refusal is as good as a success here; what counts is
            // that the log stays empty.
            a->Request(action.Name, params);
            for (const char* name : {"id", "deskID", "memberID"}) {
                // A copy, so that one id at a time is odd and the other two still lead to real
                // records.
                JObject odd = params.Copy();
                odd[name] = value;
                a->Request(action.Name, odd);
            }
        }
        a->Request(action.Name, JArray{1});
    }
}

} // namespace
