/*
 * Plays the client's connection through logins, drops, kicks, timeouts and retries, and through
 * the chain of sync queries that runs after a login and at midnight. The fixture answers the three
 * login actions and a few of the features' queries, and a test changes those answers or the
 * server's door before it dials or breaks the line. `Dial` opens the app and hooks the counters,
 * `WaitForMenu` rides through to the main menu, and `Settle` makes a round trip, after which a
 * test can check that a request was not sent. The last two tests use the game's own server
 * instead.
 */
#include "client/account/LoginModule.h"
#include "client/account/TolvoLogin.h"
#include "client/core/ClientConfig.h"
#include "client/core/DateTimeExt.h"
#include "client/core/ModMenu.h"
#include "client/core/TimeUtil.h"
#include "client/menu/MainBoard.h"
#include "client/menu/StartBoard.h"
#include "client/net/ConnectDialog.h"
#include "client/net/DisconnectDialog.h"
#include "client/net/NetworkModule.h"
#include "client/net/NetworkStateIcon.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "journeys/Journey.h"
#include "platform/bridge/NativeModule.h"
#include "rewards/model/ActivityInfo.h"
#include "rewards/model/ActivityModule.h"
#include "rewards/model/LuckyTurnModule.h"
#include "rewards/model/OnlineGiftModule.h"
#include "rewards/model/SignModule.h"
#include "rewards/model/TimeBoxModule.h"
#include "shop/model/FlashSalesModule.h"
#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"
#include "support/ScriptedServer.h"
#include "toolkit/Time.h"

using namespace GameClient;
using testing::ElementsAre;
using testing::IsEmpty;
using Door = Testing::ScriptedServer::Door;

namespace {

NetworkModule& Network() {
    return *Client::Ins->Network;
}

bool IsOnTop(const Lumo::UIGroup* group) {
    return group && UI::ModMenu::Ins->TopGroup() == group;
}

// Questions may lie over the menu once it is built, so the first wait asks only that the board
// exists. The second, after they are declined, asks that nothing covers it and that the login
// still holds.
void WaitForMenu() {
    Testing::Test::WaitUntil([] { return Network().IsLogin() && UI::MainBoard::Group; });
    Testing::AppTest::DeclineMainMenuQuestions(true);
    Testing::Test::WaitUntil([] { return Network().IsLogin() && IsOnTop(UI::MainBoard::Group); });
}

/// The least that a server must say, and whatever else is given.
JObject LoginReply(const JObject& more = {}) {
    // Members of `more` replace the defaults, so `LoginReply({{"id", 8}})` answers as account 8
    // with the same token and name.
    return JObject{{"token", "T0KEN"}, {"id", 7}, {"name", "Ann"}}.Merge(more);
}

/// A day of the sign-in that is signed already, so that the sync chain's own step says nothing.
JObject SignedDay() {
    JArray week;
    for (int day = 1; day <= 7; ++day)
        week.Add(JObject{{"type", 0}, {"propId", 101}, {"count", 10 * day}});
    return {{"today", true}, {"double", true}, {"cur", 1}, {"sign", week}};
}

/// The real app against a server that knows the three logins and the features' own queries after them, and
/// refuses everything else.
class ConnectionJourney : public Testing::Journey {
protected:
    ConnectionJourney() {
        AcceptLogins();
        server.Answer("FlashSales.Query",
                      JObject{{"lastShowTime", 0}, {"lastBuyTime", 0}, {"currentProb", 20}});
        server.Answer("COrder.GetPayOrderResult", JObject{{"rewards", JArray()}, {"vip", 0}});
        server.Answer("SignIn.GetState", SignedDay());
    }
    // The app has to end here, while the server, the notes and the counters still exist: members
    // are destroyed after this body, and the registered handlers write to them.
    ~ConnectionJourney() override { Quit(); }

    // Also ends an earlier `Ignore` or `Refuse` of these actions, which is how tests let a blocked
    // login through.
    void AcceptLogins(const JObject& more = {}) {
        for (const char* action : {"User.Login", "User.Online", "User.Reconnect"})
            server.Answer(action, LoginReply(more));
    }

    void Dial(const QString& language = "en", bool tv = false) {
        Open({.options = {.tv = tv, .server = server.Url()}, .language = language});
        WaitUntil([] { return Client::Ins != nullptr; });
        // Hooked before the wait for initialization, so that a login event that comes during it is
        // counted too.
        NetworkModule::EvtConnect.Register({this, [this] { ++connects; }});
        NetworkModule::EvtLoginFail.Register({this, [this] { ++loginFails; }});
        WaitUntil([] { return Client::IsInited() && Window().isActive(); });
    }

    void LogIn() {
        Dial();
        WaitForMenu();
        Settle();
    }

    /// Holds the first login back until `join` has added what the modules would, then answers it.
    void LogInAfter(const std::function<void()>& join, const JObject& reply = LoginReply()) {
        server.Ignore("User.Login");
        Dial();
        WaitForRequest("User.Login");
        // The login is still unanswered here, so steps added by `join` are in the chain before its
        // first run.
        join();
        server.Reply(server.Frames("User.Login")[0], reply);
    }

    /// Returns once the server has answered all that the client had queued.
    void Settle() { RoundTrip(server); }

    /// Lets time pass on a line that stays alive.
    void Idle(int seconds) {
        // Goes in slices of at most five seconds, each begun with a ping that the client has
        // answered. `Idle(12)` would make steps of 5, 5 and 2 seconds. A timeout seen during it is
        // thus a request's own and not that of a dead line.
        for (; seconds > 0; seconds -= 5) {
            const int pongs = server.Count("Pong");
            server.Send(JObject{{"T", "Ping"}, {"P", 1}});
            WaitUntil([&] { return server.Count("Pong") > pongs; });
            Step(1000 * std::min(seconds, 5));
        }
    }

    // `count` is the total since the server began, not since this call: a second request of the
    // same action needs 2.
    void WaitForRequest(const QString& action, int count = 1) {
        WaitUntil([&] { return server.Count(action) >= count; });
    }

    // The reason is a token and not a string, so that a kill with a null reason can be sent too.
    // Returns with the socket closed, which lets callers look at the dialog or the attempts at
    // once.
    void Kill(const JToken& reason = "Logged in elsewhere") {
        server.Send(JObject{{"T", "Kill"}, {"R", reason}});
        WaitUntil([] { return !Network().Ws.IsConnected(); });
    }

    // Each answer adds one entry, "ok" or the error's text, so `notes` shows both the order of the
    // answers and whether a request was answered twice.
    OnRPCResp Note() {
        return {this, [this](const RPCResp& resp) { notes << resp.Error.value_or("ok"); }};
    }

    Testing::ScriptedServer server;
    QStringList notes;
    int connects = 0;
    int loginFails = 0;
};

// Goes through the three logins in turn: a fresh start sends `User.Login`, a dropped line sends
// `User.Reconnect` with the token, and a kill with automatic login off sends `User.Online` with
// the device's id alone.
TEST_F(ConnectionJourney, EachOfTheThreeLoginsSendsExactlyItsParameters) {
    LogIn();
    const auto expectSent = [this](const QString& action, const JObject& who) {
        WaitForRequest(action);
        const JObject expected = JObject{{"pkgType", Client::Ins->Native->GetPkgType()}}.Merge(who).Merge(
            {{"tv", false}, {"timezone", UI::TimeUtil::LocalZone()}, {"isNew", true}});
        // Looks at the first frame of the action, so each action must be new when its turn comes.
        // Comparing the text catches additional members as well as wrong ones.
        EXPECT_EQ(server.Frames(action)[0]["P"].ToString(), expected.ToString());
        WaitForMenu();
        // Connected once the sync chain has run, a round trip later.
        const int logins =
            server.Count("User.Login") + server.Count("User.Reconnect") + server.Count("User.Online");
        // Expects one announcement for each login sent so far, and keeps the next drop from
        // cutting off a sync chain that is still running.
        WaitUntil([this, logins] { return connects == logins; });
    };
    const QString udid = Client::Ins->Native->GetDeviceID();
    expectSent("User.Login",
               {{"udid", udid}, {"data", JObject{{"type", "visitor"}, {"deviceid", udid}}}, {"lang", "en"}});
    EXPECT_TRUE(Client::Ins->Player->IsFirstLog);

    server.Drop();
    expectSent("User.Reconnect", {{"id", 7}, {"token", "T0KEN"}, {"lang", "en"}});
    EXPECT_FALSE(Client::Ins->Player->IsFirstLog);

    Client::Ins->Config->CanAutoLogin = false;
    Kill();
    Click("confirm");
    expectSent("User.Online", {{"udid", udid}});
    EXPECT_EQ(connects, 3);
}

// The counterpart of the last part of the test above: with `CanAutoLogin` on, confirming the kill
// sends a second `User.Login` and not `User.Online`.
TEST_F(ConnectionJourney, WithAutomaticLoginOnAnOpeningAsksTheAccountSideFirst) {
    LogIn();
    Client::Ins->Config->CanAutoLogin = true;
    Kill();
    Click("confirm");
    WaitForMenu();
    EXPECT_EQ(server.Count("User.Login"), 2);
}

TEST_F(ConnectionJourney, WithoutAServerTheGateSaysSoAndOpensWhenOneComes) {
    // Each way of failing to connect is paired with another language, and one of them with the
    // television layout, so the snapshots cover these too.
    for (const auto& [door, language, tv] : {std::tuple(Door::Slammed, "en", false),
                                             {Door::NoHandshake, "vi", true},
                                             {Door::NotWebSocket, "zh", false}}) {
        server.door = door;
        Dial(language, tv);
        Advance(3);
        EXPECT_TRUE(Sees(Text(LString::CONNECT_UNREACHABLE)));
        Snapshot("connection", "connecting");
        // The key must not reach the login button beneath the gate; if it did, another group would
        // open and the count would pass two.
        Press(Qt::Key_Return);
        EXPECT_EQ(UI::ModMenu::Ins->Groups().size(), 2) << "the login button is out of reach";

        Advance(25);
        WaitFor("understood");
        Snapshot("connection", "disconnected");
        Choose("understood");
        // The attempts go on failing for another thirty seconds, and the notice, once dismissed,
        // must not return.
        Advance(30);
        EXPECT_FALSE(Sees("understood")) << "once for each loss";

        server.door = Door::Open;
        Advance(15);
        WaitForMenu();
    }
}

// The line stays alive while the login goes unanswered. At 15 seconds only the slow notice shows;
// at 20 the request times out and the client dials again, hence two attempts. The timeout is not
// counted as a failed login.
TEST_F(ConnectionJourney, ALoginThatTimesOutIsTriedAgainOnANewConnection) {
    server.Ignore("User.Login");
    Dial();
    WaitForRequest("User.Login");
    Idle(15);
    EXPECT_TRUE(Sees(Text(LString::CONNECT_SLOW)));
    // Must come before the timeout, so that the second attempt finds an answer waiting.
    AcceptLogins();
    Idle(5);
    WaitForMenu();
    EXPECT_EQ(server.attempts, 2);
    EXPECT_EQ(loginFails, 0);
}

TEST_F(ConnectionJourney, ARefusedOrIncompleteLoginLeadsBackToTheLoginButton) {
    const auto expectFailure = [this](const QString& why) {
        WaitFor("Login failed: " + why);
        // Takes the count and sets it back to zero, so that each call demands exactly one failure
        // of its own.
        EXPECT_EQ(std::exchange(loginFails, 0), 1);
        EXPECT_FALSE(Network().IsLogin());
        Click("confirm");
        EXPECT_TRUE(IsOnTop(UI::StartBoard::Group));
    };
    server.Refuse("User.Login", "Banned");
    Dial();
    expectFailure("Banned");

    // The replies are in turn null, an array, a token of the wrong kind, three objects that lack
    // needed members, and a bag whose entry is not an object. Each must end in the same message
    // and leave the login button usable for the next.
    for (const JToken& reply :
         std::vector<JToken>{JToken(), JArray(), LoginReply({{"token", 5}}), JObject{{"name", "Ann"}},
                             JObject{{"token", "T"}, {"name", "Ann"}}, JObject{{"token", "T"}, {"id", 7}},
                             LoginReply({{"bag", JObject{{"1", "x"}}}})}) {
        server.Answer("User.Login", reply);
        Click("login");
        expectFailure(Text(LString::LOGIN_BAD_REPLY));
    }
    EXPECT_EQ(connects, 0);
    ExpectLoggedError("AsObject() on String");

    AcceptLogins();
    Click("login");
    WaitForMenu();
    // The refused and unreadable replies before it must not have used up the first login.
    EXPECT_TRUE(Client::Ins->Player->IsFirstLog);
}

// Both the refusal and the hang-up count as failures, which makes two, but the second opens no
// dialog: the start screen stays on top.
TEST_F(ConnectionJourney, AServerThatRefusesAndHangsUpIsReportedOnce) {
    server.Refuse("User.Login", "Full");
    Dial();
    WaitFor("confirm");
    Click("confirm");
    server.Drop();
    WaitUntil([this] { return loginFails == 2; });
    EXPECT_TRUE(IsOnTop(UI::StartBoard::Group));
}

TEST_F(ConnectionJourney, ABadAddressFailsTheLoginInsteadOfWaitingForEver) {
    LogIn();
    Network().OnLogout();
    Network().Ws.URL = "nonsense";
    // The callback stands for getting through, which an address that cannot be dialled must never
    // do. The dialog was opened over the main menu, so dismissing the failure leads back there and
    // not to the start screen.
    UI::ConnectDialog::Show({this, [] { ADD_FAILURE(); }});
    WaitFor("Login failed: " + Text(LString::LOGIN_BAD_ADDRESS));
    ExpectLoggedError("[WS] URL错误:nonsense");
    Click("confirm");
    EXPECT_TRUE(IsOnTop(UI::MainBoard::Group));
}

// Every optional member gets the same odd value at once: null, then a string, then an array. The
// login must still reach the menu, with the name read from the reply.
TEST_F(ConnectionJourney, OptionalMembersOfAnyKindDoNotSpoilALogin) {
    server.Answer("User.MergeLocalItem", "done");
    for (const JToken& odd : std::vector<JToken>{nullptr, "x", JArray()}) {
        SCOPED_TRACE(odd.ToJsonString().toStdString());
        JObject members;
        for (const char* name : {"removeAdv", "today", "location", "newAccount", "lastSeason", "curSeason",
                                 "endGame", "bag", "vip", "coinReward", "currentSkin", "forbidSpeak"})
            members.Add(name, odd);
        AcceptLogins(members);
        LogIn();
        EXPECT_EQ(Client::Ins->Player->Me.Name, "Ann");
    }
}

// Follows four ways a request can fail: refused, timed out, cut off by a drop, and made while
// offline. Each gives its callback one error, and the wait tip does not outlast the failure.
TEST_F(ConnectionJourney, AFailedRequestIsToldAsATipAndLiftsTheWaitTip) {
    LogIn();
    server.Refuse("A.Refused", "Too poor");
    Network().Req("A.Refused", {}, Note());
    EXPECT_TRUE(UI::WaitTip::Ins->isVisible());
    WaitFor("Too poor");
    EXPECT_FALSE(UI::WaitTip::Ins->isVisible());

    server.Ignore("A.Slow");
    // With automatic closing off the tip stays through the wait, 15 seconds in; the timeout at 20
    // must lift it all the same.
    Network().Req("A.Slow", {}, Note(), {.autoCloseWaitTip = false});
    Idle(15);
    EXPECT_TRUE(UI::WaitTip::Ins->isVisible());
    Idle(5);
    WaitFor(Text(LString::request_timeout));
    EXPECT_FALSE(UI::WaitTip::Ins->isVisible());

    Network().Req("A.Slow", {}, Note());
    WaitForRequest("A.Slow", 2);
    server.Drop();
    WaitFor(Text(LString::MOD_NETWORK_START_4));
    // Fails on the spot, before any frame runs, as the check of `notes` right after it needs. The
    // count at the end shows that it was not kept and sent after the new login.
    Network().Req("A.Offline", {}, Note());
    EXPECT_THAT(notes, ElementsAre("Too poor", "请求超时", "与服务器的连接已断开",
                                   Text(LString::MOD_NETWORK_START_4)));
    WaitForMenu();
    Settle();
    EXPECT_EQ(server.Count("A.Offline"), 0);
}

// A request with `allowRetry` waits out the drop and is sent again after the next login. Its
// caller hears a single "ok" and nothing of the outage.
TEST_F(ConnectionJourney, ARetryableRequestSurvivesAnOutageWithoutBlockingTheScreen) {
    LogIn();
    server.Ignore("A.Again");
    Network().Req("A.Again", {}, Note(), {.allowRetry = true, .autoCloseWaitTip = false});
    WaitForRequest("A.Again");
    server.door = Door::Slammed;
    server.Drop();
    WaitUntil([] { return !Network().IsLogin(); });
    // The request is still pending, but its tip must not cover the screen for as long as the line
    // is gone.
    EXPECT_FALSE(UI::WaitTip::Ins->isVisible());
    Advance(10.1);
    EXPECT_TRUE(Sees("understood"));

    server.Answer("A.Again");
    server.door = Door::Open;
    WaitForMenu();
    Settle();
    EXPECT_THAT(notes, ElementsAre("ok"));
    // The notice did show during the outage; a login has to reset the flag, or the next loss would
    // go untold.
    EXPECT_FALSE(UI::DisconnectDialog::hadShow);
}

TEST_F(ConnectionJourney, ALostLineIsToldTenSecondsAfterItsFirstDropAndOnlyIfStillLost) {
    LogIn();
    // Back within the ten seconds: nothing to tell.
    server.Drop();
    // Without this wait `WaitForMenu` could be satisfied by the old login, before the client has
    // noticed the drop.
    WaitUntil([] { return !Network().IsLogin(); });
    WaitForMenu();
    Advance(10.1);
    EXPECT_FALSE(Sees("understood"));

    // The failed attempts of a longer outage drop the line again, but the notice keeps to the first drop.
    server.door = Door::Slammed;
    server.Drop();
    WaitUntil([] { return !Network().IsLogin(); });
    // Stops just short of the ten seconds, and the next step of 0.3 brings the total to 10.1. More
    // than three attempts means the first login, the reconnection and at least two failures in
    // this outage.
    Advance(9.8);
    EXPECT_GT(server.attempts, 3);
    EXPECT_FALSE(Sees("understood"));
    Advance(0.3);
    EXPECT_TRUE(Sees("understood"));
}

// Stacks the connecting dialog, the notice of the lost line and an unrelated alert. When the line
// returns, the lower two must remove themselves and not simply whatever is on top.
TEST_F(ConnectionJourney, TheDialogsCloseThemselvesAndNotWhatLiesAbove) {
    LogIn();
    server.door = Door::Slammed;
    server.Drop();
    WaitUntil([] { return !Network().IsLogin(); });
    UI::ConnectDialog::Show({this, [this] { notes << "through"; }});
    Advance(10.1);
    EXPECT_TRUE(Sees("understood"));
    UI::CommonDialog::Alert("Something else");

    server.door = Door::Open;
    WaitUntil([this] { return !notes.isEmpty(); });
    EXPECT_TRUE(Sees("Something else"));
    Settle();
    Click("confirm");
    // The alert was the last thing over the menu, so both dialogs beneath it are gone.
    EXPECT_TRUE(IsOnTop(UI::MainBoard::Group));
}

TEST_F(ConnectionJourney, EveryAnswerToAKillLeadsToAnotherLogin) {
    LogIn();
    for (const QString answer : {"confirm", "cancel", "close"}) {
        SCOPED_TRACE(answer.toStdString());
        const int attempts = server.attempts;
        // The round for "close" sends a null reason, for which the client shows a text of its own.
        Kill(answer == "close" ? JToken(nullptr) : JToken("Bye"));
        EXPECT_TRUE(Sees(answer == "close" ? Text(LString::KILLED_WITHOUT_REASON) : "Bye"));
        // A kill must not be followed by attempts of the client's own; it waits for the player's
        // answer.
        Advance(3);
        EXPECT_EQ(server.attempts, attempts);

        Click(answer);
        // Confirming logs in directly, while cancelling and closing lead to the start screen,
        // where the login has to be pressed.
        if (answer != "confirm") {
            EXPECT_TRUE(IsOnTop(UI::StartBoard::Group));
            Click("login");
        }
        WaitForMenu();
        Settle();
    }
    // A killed session is not resumed by its token: each round made a full login.
    EXPECT_EQ(server.Count("User.Reconnect"), 0);
}

// The kill comes while the login is still unanswered and the connecting gate is open. A gate left
// behind would cover the menu, and `WaitForMenu` would not return.
TEST_F(ConnectionJourney, AKillInAnswerToTheLoginLeavesNoGateBehind) {
    server.Ignore("User.Login");
    Dial();
    WaitForRequest("User.Login");
    Kill();
    Click("cancel");
    AcceptLogins();
    Click("login");
    WaitForMenu();
}

TEST_F(ConnectionJourney, ALogoutStaysOnTheStartScreenEvenDuringAnOutage) {
    LogIn();
    server.Drop();
    WaitUntil([] { return !Network().IsLogin(); });
    Client::Ins->Login->DoLogout();
    // Twelve seconds is past the moment when a lost line is told. Neither that notice nor a new
    // attempt may follow a logout, so the count stays at the one attempt of the first login.
    Advance(12);
    EXPECT_TRUE(IsOnTop(UI::StartBoard::Group));
    EXPECT_EQ(server.attempts, 1);

    Click("login");
    WaitForMenu();
    EXPECT_EQ(server.Count("User.Login"), 2);
    EXPECT_FALSE(Client::Ins->Player->LoginOut);
}

// Ends the login in three ways while one request is sent but unanswered and another is still
// queued behind it. Both must fail toward their callers, even the one that allows a retry, and
// neither may be sent after the next login.
TEST_F(ConnectionJourney, QueuedRequestsNeverGoOutUnderTheNextAccount) {
    LogIn();
    server.Ignore("A.Sent");
    // Makes the drop end the session as well. If the reconnection were accepted, the same account
    // would go on and the retry would be right.
    server.Refuse("User.Reconnect", "Stale");
    const std::function<void()> endings[] = {
        [] { Client::Ins->Login->DoLogout(); },
        [this] { Kill(); },
        [this] { server.Drop(); },
    };
    int sent = 0;
    for (const auto& endLogin : endings) {
        Network().Req("A.Sent", {}, Note(), {.allowRetry = true});
        Network().Req("A.Queued", {}, Note());
        WaitForRequest("A.Sent", ++sent);
        endLogin();
        // Two failures a round: 2, 4 and then 6 notes. Only after them does the next login begin.
        WaitUntil([&] { return notes.size() == 2 * sent; });

        UI::StartBoard::ToMainBoard();
        WaitForMenu();
        Settle();
        EXPECT_EQ(server.Count("A.Sent"), sent);
        EXPECT_EQ(server.Count("A.Queued"), 0);
    }
    // Three endings with two requests each, and offline is the error of all six.
    EXPECT_EQ(notes.count(Tessel::RPC::WsClient::ERR_OFFLINE), 6);
}

// Logs out of an account with 900 coins and opened puzzles and into one whose reply mentions
// neither. What the second lacks must read as nothing, not as left over from the first.
TEST_F(ConnectionJourney, AnotherAccountStartsWithItsOwnBagAndPuzzles) {
    // The entry's key is an arbitrary "x": the item is known by the id inside, and id 1 is the
    // coin.
    const auto bagOf = [](int id, int amount) {
        return JObject{{"x", JObject{{"id", id}, {"amount", amount}}}};
    };
    AcceptLogins({{"bag", bagOf(1, 900)}, {"endGame", JObject{{"1", 5}}}});
    LogIn();
    PlayerModule& player = *Client::Ins->Player;
    EXPECT_EQ(player.Me.Coin->Amount, 900);
    EXPECT_EQ(player.UnlockedEndGame["1"].OptInt(), 5);

    AcceptLogins({{"id", 8}, {"bag", bagOf(2, 30)}});
    Client::Ins->Login->DoLogout();
    Click("login");
    WaitForMenu();
    Settle();
    EXPECT_EQ(player.Me.ID, 8);
    EXPECT_EQ(player.Me.Coin->Amount, 0);
    EXPECT_EQ((*Client::Ins->Bag)[2]->Amount, 30);
    EXPECT_EQ(player.UnlockedEndGame.ToString(), "{}");
    // Nothing of the first account may be sent to the server on behalf of the second.
    EXPECT_EQ(server.Count("User.UploadEndGame") + server.Count("Item.SetAmount"), 0);
}

// In the first run `Item.SetAmount` has no answer prepared and is refused, so the compensation
// must stay uncleared on the server. The second run stores it and then clears it.
TEST_F(ConnectionJourney, ACompensationIsClearedOnlyOnceItsCoinsAreStored) {
    AcceptLogins({{"rewardCoin", 50}});
    server.Answer("User.MergeLocalItem");
    LogIn();
    WaitForRequest("Item.SetAmount");
    Settle();
    EXPECT_EQ(server.Count("User.ClearRewardCoin"), 0);

    server.Answer("Item.SetAmount", JObject{{"id", 1}, {"amount", 50}});
    LogIn();
    WaitForRequest("User.ClearRewardCoin");
    EXPECT_FALSE(server.Frames("User.ClearRewardCoin")[0].ContainsKey("P"));
    // The second request still asks for 50 and not 100, so the failed first try did not add to the
    // sum.
    EXPECT_EQ(server.Frames("Item.SetAmount")[1]["P"]["amount"].AsInt(), 50);
}

TEST_F(ConnectionJourney, AChatBanIsToldOverTheMainMenuAfterTheFirstLoginOnly) {
    AcceptLogins({{"forbidSpeak", StartSecond + 12 * 3600}});
    Dial();
    WaitFor("You may not chat until 2026/03/05.");
    Settle();
    Click("confirm");
    server.Drop();
    // The second login carries the same ban. Waiting for its sync chain to finish gives a repeated
    // message the time to appear.
    WaitUntil([this] { return connects == 2; });
    EXPECT_TRUE(IsOnTop(UI::MainBoard::Group));
}

TEST_F(ConnectionJourney, TheSyncChainRunsPastFailuresAfterEachLoginAndEachMidnight) {
    LogIn();
    for (const char* action : {"Sync.Refused", "Sync.Last"})
        Network().SyncChain.Add(0, Network().SyncQuery(this, action, {}, [](const JToken&) {}));
    const auto passMidnight = [] {
        const qint64 today = DateTimeExt::GetTodayStart(Toolkit::Time::UnixSeconds());
        // Jumps to the start of the next day, then runs a little over a second for the client to
        // notice the new date.
        Testing::VirtualClock::Get().SetUnixSeconds(today + 24 * 3600);
        Advance(1.1);
    };
    server.Answer("Sync.Last");
    for (const int expected : {2, 3}) {
        passMidnight();
        WaitUntil([&] { return connects == expected; });
    }
    EXPECT_THAT(server.Actions().filter("Sync."),
                ElementsAre("Sync.Refused", "Sync.Last", "Sync.Refused", "Sync.Last"));

    // A chain that the line breaks under announces nothing; the next login's does.
    server.Ignore("Sync.Last");
    passMidnight();
    WaitForRequest("Sync.Last", 3);
    server.door = Door::Slammed;
    server.Drop();
    WaitUntil([] { return !Network().IsLogin(); });
    // A midnight that passes while offline announces nothing. The count of 4 at the end shows that
    // it sent nothing either: two full runs, the broken one and the one after the new login.
    passMidnight();
    EXPECT_EQ(connects, 3);
    server.Answer("Sync.Last");
    server.door = Door::Open;
    WaitUntil([this] { return connects == 4; });
    EXPECT_EQ(server.Count("Sync.Last"), 4);
}

// Gives the chain five steps that each go wrong in another way: refused, answering twice, an array
// for an object, throwing, and a member of the wrong type. The chain must get past each in order
// and announce the connection once.
TEST_F(ConnectionJourney, EveryStepOfTheSyncChainAnswersOnceInItsPlaceWhateverItsReply) {
    // Each step keeps what it read only once the whole reply has been read.
    std::map<QString, int> kept;
    const auto reader = [&kept](const QString& action) {
        return [&kept, action](const JToken& reply) {
            // Throws on a value that is not a number, before anything is stored, which is why
            // `kept` has to be empty at the end.
            const int value = reply["value"].AsInt();
            kept[action] = value;
        };
    };
    QStringList answers;
    // Builds a step that sends no query, but records that it ran and then does as told with its
    // `done` callback.
    const auto rawStep = [&](const QString& name, std::function<void(Toolkit::Callback<bool>)> run) {
        return SyncStep{name, {this, [&answers, name, run](Toolkit::Callback<bool> done) {
                                   answers << name;
                                   run(done);
                               }}};
    };
    server.Refuse("Sync.Refused", "No such action");
    server.Answer("Sync.Malformed", JObject{{"value", "seven"}});
    server.Answer("Sync.NotAnObject", JArray{1, 2});
    LogInAfter([&] {
        NetworkModule& network = Network();
        // Added out of order, as the modules add them.
        network.SyncChain.Add(50, network.SyncQuery(this, "Sync.Malformed", {}, reader("Sync.Malformed")));
        // The numbers decide the order, 10, 20, 30, 40, 50: refused, twice, not an object, throws,
        // malformed. That is the order which the lists of requests and answers below confirm.
        network.SyncChain.Add(10, network.SyncQuery(this, "Sync.Refused", {}, reader("Sync.Refused")));
        network.SyncChain.Add(30,
                              network.SyncQuery(this, "Sync.NotAnObject", {}, reader("Sync.NotAnObject")));
        // Only the first answer moves the chain on. The second is logged and dropped; otherwise
        // the steps after it would run twice.
        network.SyncChain.Add(20, rawStep("twice", [](Toolkit::Callback<bool> done) {
                                  done(true);
                                  done(false);
                              }));
        network.SyncChain.Add(
            40, rawStep("throws", [](Toolkit::Callback<bool>) { throw std::runtime_error("broken"); }));
    });
    WaitUntil([this] { return connects == 1; });
    EXPECT_TRUE(Sees(Text(LString::SYNC_BAD_REPLY)));
    Settle();
    EXPECT_THAT(server.Actions().filter("Sync."),
                ElementsAre("Sync.Refused", "Sync.NotAnObject", "Sync.Malformed"));
    EXPECT_THAT(answers, ElementsAre("twice", "throws"));
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(IsOnTop(UI::MainBoard::Group));
    ExpectLoggedError("Sync step: broken");
    ExpectLoggedError("The sync step twice answered again");
    ExpectLoggedError(
        "The reply to Sync.Malformed cannot be read: Try to do AsInt() on String token! (name=\"value\")");
    ExpectLoggedError(
        "The reply to Sync.NotAnObject cannot be read: Try to do Get[string]() on Array token! (name=\"P\")");
}

/// What the game's own steps of the sync chain keep of their replies.
QString SyncedState() {
    // Puts the state of all the features into one line, so that a test can compare it before and
    // after a broken reply. Missing state shows as "none", apart from empty lists, which add
    // nothing.
    const Client& game = *Client::Ins;
    QStringList state;
    for (const ActivityInfo* activity : game.Activity->GetAllActivityies())
        state << QString("activity %1 %2").arg(activity->ID).arg(activity->Version);
    const std::optional<SignItemInfo>& sign = game.Sign->Info;
    state << (sign ? QString("sign %1 %2").arg(sign->CurrentDay).arg(sign->TodaySigned) : "sign none");
    state << QString("wheel %1 %2").arg(game.LuckyTurn->TodayTurnTimes).arg(game.LuckyTurn->LastTurnTime);
    for (const auto& box : game.OnlineGift->BoxInfos)
        state << QString("box %1 %2 %3").arg(box->ID).arg(box->Time).arg(box->Rewarded);
    const auto gift = [&](TimeBoxType type) {
        const TimeBoxItemInfo* info = game.TimeBox->Info(type);
        return info ? QString::number(info->RewardState) : "none";
    };
    state << "gifts " + gift(TimeBoxType::Middle) + " " + gift(TimeBoxType::Evening);
    const std::optional<FlashSalesInfo>& sale = game.FlashSales->Info;
    state << (sale ? QString("sale %1 %2").arg(sale->LastShowTime).arg(sale->CurrentProb) : "sale none");
    return state.join(", ");
}

// Runs the features' real steps three times: with good replies, with replies that break partway,
// and with refusals. The queries must go out in the same order each time, and only the first run
// may change what `SyncedState` tells.
TEST_F(ConnectionJourney, TheGamesOwnStepsRunInTheirPlacesOnceEachAndABrokenReplyChangesNothing) {
    // `OnlineGift.Query` stands here twice because the chain sends it twice in a run.
    const QStringList chain{"Activity.Query", "OnlineGift.Query", "OnlineGift.Query", "Turn.Query",
                            "TimeBox.Query",  "FlashSales.Query", "SignIn.GetState"};
    const JObject welcome{{"_id", 3},     {"sortId", 1},   {"version", 2},  {"beginTime", 0},
                          {"endTime", 0}, {"title", "Hi"}, {"gotoType", 2}, {"content", "Welcome"}};
    server.Answer("Activity.Query", JObject{{"3", welcome}});
    const JObject box{
        {"id", 1}, {"time", 300}, {"state", 0}, {"rewards", JArray{JObject{{"id", 1}, {"amount", 10}}}}};
    server.Answer("OnlineGift.Query", JObject{{"onlineGift", JArray{box}}, {"onlineTime", 0}});
    server.Answer("Turn.Query", JObject{{"turnTimes", 2}, {"lastTurnTime", StartSecond - 60}});
    server.Answer("TimeBox.Query",
                  JObject{{"middle", JObject{{"state", true}}}, {"evening", JObject{{"state", false}}}});
    server.Answer("FlashSales.Query", JObject{{"lastShowTime", 5}, {"lastBuyTime", 0}, {"currentProb", 20}});
    LogIn();
    ASSERT_EQ(connects, 1);
    const auto sent = [this, &chain] {
        QStringList asked;
        for (const QString& action : server.Actions())
            if (chain.contains(action))
                asked << action;
        return asked;
    };
    EXPECT_EQ(sent(), chain);
    const QString synced = SyncedState();
    // Follows from the replies above: activity 3 in version 2, day 1 signed, 2 turns, box 1 at 300
    // and not rewarded, the middle gift's true as 1 and the evening's false as 0, and a sale last
    // shown at 5 with a chance of 20.
    EXPECT_EQ(synced, "activity 3 2, sign 1 1, wheel 2 " + QString::number(StartSecond - 60) +
                          ", box 1 300 0, gifts 1 0, sale 5 20");

    const auto passMidnight = [this](int expected) {
        const qint64 today = DateTimeExt::GetTodayStart(Toolkit::Time::UnixSeconds());
        Testing::VirtualClock::Get().SetUnixSeconds(today + 24 * 3600);
        Advance(1.1);
        // The connection is announced and the socket idle before the next look, so that no query
        // of this run is counted in the following one.
        WaitUntil([&] { return connects == expected && Network().Ws.IsIdle(); });
        Settle();
    };
    // Each reply right in its first members and wrong further on, so that a step that keeps what it has
    // read before it breaks is caught.
    const JObject brokenBox = box.Copy().Merge({{"id", 2}, {"time", "soon"}});
    server.Answer("Activity.Query", JArray{JObject{{"3", JToken()}}});
    server.Answer("OnlineGift.Query", JObject{{"onlineGift", JArray{box, brokenBox}}, {"onlineTime", 900}});
    server.Answer("Turn.Query", JObject{{"turnTimes", 4}, {"lastTurnTime", "noon"}});
    server.Answer("TimeBox.Query", JObject{{"middle", JObject{{"state", false}}}, {"evening", 1}});
    // `currentProb` is missing, after a `lastShowTime` of 9 that would show if it were kept.
    server.Answer("FlashSales.Query", JObject{{"lastShowTime", 9}, {"lastBuyTime", 0}});
    JObject shortWeek = SignedDay();
    // Says day 2 while the week holds a single day, so the reply is well formed but contradicts
    // itself.
    shortWeek["cur"] = 2;
    shortWeek["sign"] = JArray{shortWeek["sign"][0]};
    server.Answer("SignIn.GetState", shortWeek);
    passMidnight(2);
    EXPECT_EQ(sent(), chain + chain);
    EXPECT_EQ(SyncedState(), synced);
    for (const QString& action : QStringList{"Activity.Query", "OnlineGift.Query", "Turn.Query",
                                             "TimeBox.Query", "FlashSales.Query", "SignIn.GetState"})
        ExpectLoggedError("The reply to " + action + " cannot be read");
    EXPECT_TRUE(IsOnTop(UI::MainBoard::Group));

    // Refused, and not even an object.
    for (const QString& action : chain.mid(3))
        server.Refuse(action, "Busy");
    server.Refuse("Activity.Query", "Busy");
    server.Answer("OnlineGift.Query", JArray{1, 2});
    passMidnight(3);
    EXPECT_EQ(sent(), chain + chain + chain);
    EXPECT_EQ(SyncedState(), synced);
    ExpectLoggedError("The reply to OnlineGift.Query cannot be read");
    EXPECT_TRUE(IsOnTop(UI::MainBoard::Group));
}

// An id without a token is enough for the sync chain to run to its end and for the desk to be
// taken up, though the client does not count as logged in and sends no `Desk.Resume`.
TEST_F(ConnectionJourney, ALoginWithoutATokenStaysLoggedOutButTakesUpItsDeskAndSyncs) {
    LogInAfter(
        [this] {
            Network().SyncChain.Add(0, Network().SyncQuery(this, "Sync.Query", {}, [](const JToken&) {}));
        },
        JObject{{"id", 7}, {"desk", JObject{{"id", 3}}}});
    WaitUntil([this] { return connects == 1; });
    EXPECT_FALSE(Network().IsLogin());
    EXPECT_FALSE(Network().Token);
    EXPECT_TRUE(Client::Ins->Player->IsDeskValid);
    // Its queries fail at once, on the device, as every request does while logged out.
    Settle();
    EXPECT_EQ(server.Count("Sync.Query"), 0);
    EXPECT_EQ(server.Count("Desk.Resume"), 0);
}

TEST_F(ConnectionJourney, TheSignalIconFollowsThePing) {
    // Checks both sides of each limit: up to 500 gives state 3, up to 1000 state 2, anything
    // slower 1, and a ping of -1 gives 0 even though connected.
    for (const auto& [ping, state] : {std::pair(-1, 0), {0, 3}, {500, 3}, {501, 2}, {1000, 2}, {1001, 1}})
        EXPECT_EQ(NetworkStateIcon::StateFor(true, ping), state) << ping;

    LogIn();
    QQuickItem* icon = Build("Item { NetworkStateIcon {} }")->childItems()[0];
    // The icon's four children stand for the states by index; exactly the one for the given state
    // may be visible.
    const auto shows = [icon](int state) {
        return std::ranges::all_of(std::array{0, 1, 2, 3},
                                   [&](int i) { return icon->childItems()[i]->isVisible() == (i == state); });
    };
    WaitUntil([&] { return shows(3); });
    // The line stays up but pings go unanswered, which must lower the icon to 1. Only the kill
    // that follows takes it to 0.
    server.answersPings = false;
    Advance(5);
    EXPECT_TRUE(shows(1));
    Kill();
    Advance(1);
    EXPECT_TRUE(shows(0));
}

// With the game's own server.

using OwnServerJourney = Testing::Journey;

// A bare socket client logs in with the same device id and so pushes the app out. Confirming the
// app's dialog logs it in again, which in turn must kick the other client, and the account stays
// the same.
TEST_F(OwnServerJourney, ASecondLoginKicksTheFirstWhichCanTakeItsPlaceBack) {
    Start({.language = "en"});
    WaitForMenu();
    const int id = Client::Ins->Player->Me.ID;

    QString kicked;
    Tessel::RPC::WsClient other;
    other.URL = Network().Ws.URL;
    other.OnServerKill.Add({this, [&](const QString& reason) { kicked = reason; }});
    other.Connect();
    WaitUntil([&] { return other.IsConnected(); });
    other.Req("User.Online", JObject{{"udid", Client::Ins->Native->GetDeviceID()}}, {});

    WaitFor("cancel");
    EXPECT_FALSE(Network().IsLogin());
    Snapshot("connection", "kicked");
    Click("confirm");
    WaitForMenu();
    WaitUntil([&] { return !kicked.isEmpty(); });
    EXPECT_EQ(Client::Ins->Player->Me.ID, id);
}

// Goes through a visitor's login, a registration, an account's login and a reconnection with
// logging on, and collects each token and the password on the way.
TEST_F(OwnServerJourney, AWholeLoginLeavesNoSecretInTheLog) {
    Start({.language = "en", .build = {{"Log", true}}});
    WaitForMenu();
    // The visitor's token has to be noted now, because the login after the logout brings a new
    // one.
    QStringList secrets{*Network().Token, "hunter22"};

    std::optional<JObject> account;
    TolvoLogin::Register("player_one", "hunter22",
                         {this, [&](std::optional<JObject> data) { account = data; }});
    WaitUntil([&] { return account.has_value(); });
    Client::Ins->Login->DoLogout();
    // Puts the registered account in place of the visitor's, so that the login button signs in
    // with its token.
    Client::Ins->Login->LoginData = account;
    Click("login");
    WaitForMenu();
    secrets << (*account)["token"].AsString() << *Network().Token;

    // Closing the socket without a logout keeps the token, so the next login goes out as a
    // reconnection.
    Network().Ws.Close();
    Network().LoginGame(false);
    WaitForMenu();
    AllowLoggedError(Tessel::RPC::WsClient::ERR_OFFLINE);

    // Proves that the logins did reach the log. Without these counts an empty log would pass the
    // search below.
    EXPECT_EQ(LogLines().filter("[WS] >> User.Login").size(), 2);
    EXPECT_EQ(LogLines().filter("[WS] >> User.Reconnect").size(), 1);
    for (const QString& secret : secrets)
        EXPECT_THAT(LogLines().filter(secret), IsEmpty());
}

} // namespace
