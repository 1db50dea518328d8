/*
 * Drives the friends, chat, player card, invitation and location screens through a running client
 * and checks what they show and what they send. Most tests run against a scripted server: Launch
 * sets the answers, opens the client and waits for the main menu, and the test then sets further
 * answers, presses controls and reads back the frames that were sent. An answer has to be set
 * before the press or push that leads to its request. Helpers that press, push or open a board end
 * in Settle, so that the checks after them see a finished screen. The last test follows one
 * friendship from request to removal on an embedded server, with a second player on its own
 * socket.
 */
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "framework/ui/list/SimpleScroller.h"
#include "game/model/DeskInfo.h"
#include "game/model/GameInfo.h"
#include "journeys/SocketPlayer.h"
#include "journeys/TableJourney.h"
#include "server/EmbeddedServer.h"
#include "shop/model/ShopItemData.h"
#include "shop/model/ShopModule.h"
#include "shop/screens/MallBoard.h"
#include "social/model/FriendModule.h"
#include "social/model/PlayerModule.h"
#include "social/screens/BattleDialog.h"
#include "social/screens/ChangeAvatarDialog.h"
#include "social/screens/ChangeNickDialog.h"
#include "social/screens/FriendBoard.h"
#include "social/screens/FriendChatBoard.h"
#include "social/screens/FriendListItem.h"
#include "social/screens/InformDialog.h"
#include "social/screens/LocationDialog.h"
#include "social/screens/PlayerIconItem.h"
#include "social/screens/UserInfoDialog.h"
#include "support/Items.h"
#include "support/ScriptedServer.h"
#include "table/screens/GameBoard.h"
#include "table/screens/PlayerInfoItem.h"

#include <QTemporaryDir>

namespace {

using GameClient::Client;
using Tessel::Security::PrefstoreAES;
using UI::FriendBoard;
using UI::UserInfoDialog;

constexpr int MyID = 7;
constexpr int LanID = 12;
// Launch spells this id out in the login's "SendCoin_13" key, so a change here needs the same
// change there.
constexpr int BoID = 13;
// Some minutes before the test's clock starts.
constexpr qint64 Noon = Testing::Test::StartSecond - 600;

/// The first item under `root` that a player sees by that name.
QQuickItem* Named(QQuickItem* root, const QString& name) {
    // The first match wins, so a search under one row finds that row's own "gift" although the
    // other rows have a control of the same name.
    for (QQuickItem* item : Testing::VisibleItems(root))
        if (Testing::NamesOf(item).contains(name))
            return item;
    // Throwing stops the test at the missing name, where a null item would only fail later in the
    // click.
    throw std::runtime_error(("nothing named " + name).toStdString());
}

// Builds a player record as the server would send it. The defaults describe a friend who is not
// followed and sits at no desk. The avatar stays within 1 to 15: id 12 gives 13, and id 31 gives
// 31 % 15 + 1 = 2.
JObject Row(int id, const QString& name, const JObject& extra = {}) {
    JObject row{{"id", id},       {"name", name},   {"avatar", id % 15 + 1},
                {"rScore", 1250}, {"nScore", 300},  {"win", 30},
                {"lose", 12},     {"draw", 3},      {"escape", 1},
                {"rankIndex", 4}, {"endGame", 9},   {"fans", 2},
                {"status", true}, {"friend", true}, {"follow", false},
                {"desk", -1}};
    // Applied after the defaults, so a key given in extra replaces one of them, as "friend" does
    // for strangers, while a key that is not there yet, such as "followTime", is added.
    for (const QString& key : extra.Keys())
        row[key] = extra[key];
    return row;
}

// Builds one line of a conversation. Its id is its time written as text, so a test can work out
// the id that a claim must send, but two lines of the same second would share an id.
JObject Message(qint64 time, const QString& text, bool mine, const JObject& extra = {}) {
    JObject message{{"id", QString::number(time)}, {"time", time}, {"msg", text}, {"me", mine}};
    for (const QString& key : extra.Keys())
        message[key] = extra[key];
    return message;
}

// A desk with both seats taken, ready and online, seen from the test's player, who has side 0
// while Lan has side 1. The invitation test expects such a desk to be read as one of
// OnlineGameMode::Friend.
JObject FriendDesk(int id) {
    const auto seat = [](int player, int side, const QString& name) {
        return JObject{{"id", player}, {"name", name},  {"avatar", 2},
                       {"side", side}, {"ready", true}, {"online", true}};
    };
    return {{"id", id},     {"state", int(Game::GameState::Prepare)}, {"mode", 5},
            {"watcher", 0}, {"myPlayer", seat(MyID, 0, "Ann")},       {"oppPlayer", seat(LanID, 1, "Lan")}};
}

/// The friends' screens against a server that the test scripts, after a real login.
class FriendScreens : public Testing::TableJourney {
protected:
    // Sets up the state that the tests of this fixture share, then opens the client. The answers
    // come before Open because the client starts asking as soon as it runs. The order of the
    // friends, Lan, Bo, Chen, matters too: the test of the rows finds them by index.
    void Launch(bool tv = false, const QString& language = "en") {
        // The "today" part says that player 13, Bo, has already been sent a gift, which is why
        // Bo's row is expected to be Presented() before anything is pressed.
        server.AnswerLogins(JObject{{"token", "T0KEN"},
                                    {"id", MyID},
                                    {"name", "Ann"},
                                    {"today", JObject{{"Friend", JObject{{"SendCoin_13", true}}}}}});
        server.Answer("Friend.RedPoint", JObject{{"friend", 0}, {"request", 1}, {"chat", 2}});
        // With no request waiting, the friends' screen goes on to the friend list. A test that
        // wants the requests shown replaces this answer before it calls OpenFriends.
        server.Answer("Friend.GetReqList", JArray());
        server.Answer("Friend.GetFriendList", JArray{Row(LanID, "Lan", {{"desk", 51}}), Row(BoID, "Bo"),
                                                     Row(14, "Chen", {{"status", false}, {"follow", true}})});
        server.Answer("Follow.GetList", JArray{Row(14, "Chen", {{"follow", true}})});
        server.Answer("Follow.GetFollowList", JArray{Row(15, "Dao", {{"followTime", Noon - 7200}})});
        server.Answer("Follow.GetNewFollowCount", 1);
        server.Answer("Friend.Recommend", JArray{Row(21, "Hua", {{"friend", false}})});
        server.Answer("User.Find",
                      JArray{Row(22, "Anna", {{"friend", false}}), Row(23, "Annie", {{"friend", false}})});
        // Stands for whichever card is opened, so OpenCard replaces it with the record it shows.
        server.Answer("User.GetUserInfo", Row(LanID, "Lan"));
        Open({.options = {.tv = tv, .server = server.Url()}, .language = language});
        // A Chinese player without a location is asked for one, once, above the main menu.
        WaitUntil([] { return UI::MainBoard::Group && !UI::WaitTip::Ins->isVisible(); });
        Advance(0.5);
        // The comparison is with "zh" exactly, so the "zht" edition does not expect the dialog.
        // ShowLocalTip() must be false by now, or the question would come again at a later start.
        if (language == "zh") {
            EXPECT_TRUE(UI::LocationDialog::Group);
            EXPECT_FALSE(Client::Ins->Player->ShowLocalTip());
            CloseTop();
        }
        WaitForMainMenu();
        Settle();
    }
    // A destructor's body runs before the members are destroyed, so the client quits while the
    // scripted server it talks to still exists.
    ~FriendScreens() override { Quit(); }

    // Waits for a request of its own, made after whatever the last step sent, then for the wait
    // tip to go, and last gives the screen 0.4 s to finish opening or moving. A check made right
    // after a bare Click could still see the old screen.
    void Settle() {
        RoundTrip(server);
        WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
        Advance(0.4);
    }
    // For a press whose answer the test has set. Where the answer is held back on purpose, the
    // tests use Click and wait for the frame themselves.
    void Press(const QString& name) {
        Click(name);
        Settle();
    }
    void Push(const QString& action, const JObject& param) {
        server.Push(action, param);
        Settle();
    }
    void OpenFriends() {
        FriendBoard::Show();
        Settle();
    }
    void Search(const QString& name) {
        Click("searchInput");
        Type(name);
        Press("search");
    }
    // Opens the conversation with Lan, whatever the history holds, so a pushed line belongs to it
    // only if its user is LanID. The history is set first because the board asks for it on
    // opening.
    void OpenChat(const JArray& history) {
        server.Answer("Friend.GetChatDetail", history);
        UI::FriendChatBoard::Show(GameClient::PlayerInfo(Row(LanID, "Lan")));
        Settle();
    }
    // The record is used twice, as the player handed to the card and as the server's answer about
    // that player. Without the second, the answer left by Launch would turn any card into Lan's.
    void OpenCard(const JObject& record) {
        server.Answer("User.GetUserInfo", record);
        UserInfoDialog::Show(GameClient::PlayerInfo(record));
        Settle();
    }
    // Closes one layer only, so a dialog over a card takes two calls. It does not settle: a test
    // that counts what closing sends has to call Settle afterwards.
    static void CloseTop() {
        UI::ModMenu::Ins->Back(true);
        Advance(0.5);
    }

    // Belongs to the fixture, so each test starts with an empty script and with counts at zero.
    // Within one test the counts run on, even over a second Launch.
    Testing::ScriptedServer server;
};

// One way of running the gallery: the layout for a TV or the upright one, in one language.
struct Edition {
    bool tv;
    const char* language;
};

// Adds the edition as a parameter, so the gallery runs once for each edition while the plain tests
// of FriendScreens run once each.
class FriendGallery : public FriendScreens, public testing::WithParamInterface<Edition> {};

// Walks through the screens in one session, so the order counts: each step starts on what the one
// before left open. The few expectations make sure that a picture shows the state it is meant for,
// such as a gift still to be claimed.
TEST_P(FriendGallery, EveryScreenOfFriendsChatAndTheCardIsPictured) {
    Launch(GetParam().tv, GetParam().language);
    Snapshot("friends", "menu");

    // Two requests are set before the screen opens, so that it opens on them. The list is emptied
    // again before the tabs are pressed, or the first tab would go on showing requests instead of
    // friends.
    server.Answer("Friend.GetReqList",
                  JArray{Row(31, "Mei", {{"friend", false}}), Row(32, "Niu", {{"friend", false}})});
    OpenFriends();
    EXPECT_TRUE(Sees("acceptRequest"));
    Snapshot("friends", "requests");
    server.Answer("Friend.GetReqList", JArray());
    // Leaving the first tab and coming back makes it ask again, and this time no request is
    // waiting.
    Press("followTab");
    Press("friendTab");
    // Lan's row brings this button: its desk is 51, while the other two rows have -1.
    EXPECT_TRUE(Sees("friendWatch")) << "a friend at a game is watched";
    Snapshot("friends", "friends");
    Press("followTab");
    Snapshot("friends", "follows");
    Press("fanTab");
    Snapshot("friends", "fans");
    Search("Ann");
    Snapshot("friends", "search");

    // One plain conversation with two unread lines and one whose last line is a gift. Times are in
    // seconds, so the gift is 90000 / 3600 = 25 hours older and falls on an earlier day.
    server.Answer("Friend.GetChatListNew",
                  JArray{JObject{{"id", LanID},
                                 {"name", "Lan"},
                                 {"avatar", 3},
                                 {"msg", JObject{{"time", Noon}, {"msg", "See you at the park"}}},
                                 {"unread", 2}},
                         JObject{{"id", BoID},
                                 {"name", "Bo"},
                                 {"avatar", 5},
                                 {"mail", true},
                                 {"msg", JObject{{"time", Noon - 90000},
                                                 {"msg", "Bo sent you 100 coins"},
                                                 {"extra", JObject{{"coin", 100}}}}}}});
    Press("messages");
    Snapshot("friends", "conversations");
    Press("edit");
    Snapshot("friends", "conversations-edit");

    // The gaps between the lines are 50, 3850 and 100 s. By the rule of one minute, which a later
    // test checks, a time stands above the first, third and fourth line but not above the second.
    OpenChat(JArray{Message(Noon - 4000, "Shall we play tonight?", false),
                    Message(Noon - 3950, "Yes, after dinner. Ten minutes a side?", true),
                    Message(Noon - 100, "Lan sent you 100 coins", false,
                            {{"mail", true}, {"extra", JObject{{"coin", 100}}}}),
                    Message(Noon, "See you at the park", false)});
    EXPECT_TRUE(Sees("claimGift"));
    Snapshot("friends", "chat");

    OpenCard(Row(MyID, "Ann"));
    EXPECT_TRUE(Sees("logout"));
    Snapshot("friends", "card-own");
    CloseTop();
    OpenCard(Row(LanID, "Lan", {{"follow", true}}));
    EXPECT_TRUE(Sees("battle"));
    Snapshot("friends", "card");
    CloseTop();

    const JObject inviter = Row(LanID, "Lan");
    // The "friend" flag of the push decides which dialog comes, and only the one for a stranger is
    // checked for the choice to refuse strangers. Each dialog is closed before the next push, so
    // that the pictures do not show two at once.
    Push("Friend.OnInviteBattle", {{"friend", true}, {"user", inviter}, {"desk", 61}});
    Snapshot("friends", "invitation-friend");
    CloseTop();
    Push("Friend.OnInviteBattle", {{"friend", false}, {"user", Row(40, "Qin")}, {"desk", 62}});
    EXPECT_TRUE(Sees("refuseStrangers"));
    Snapshot("friends", "invitation-stranger");
    CloseTop();

    UI::LocationDialog::Show();
    Advance(0.5);
    Snapshot("friends", "location");
    Press("cityTab");
    Snapshot("friends", "location-cities");
    CloseTop();
    UI::ChangeNickDialog::Show("Ann");
    Advance(0.5);
    Snapshot("friends", "rename");
    CloseTop();
    UI::ChangeAvatarDialog::Show();
    Advance(0.5);
    Snapshot("friends", "avatar");
    CloseTop();
    // Left open on purpose of order only: it is the last picture, and the fixture's Quit ends the
    // session.
    UI::InformDialog::Show(LanID);
    Advance(0.5);
    Snapshot("friends", "report");
}

// Four languages, each upright and on TV, make eight runs.
INSTANTIATE_TEST_SUITE_P(, FriendGallery,
                         testing::Values(Edition{false, "zh"}, Edition{false, "en"}, Edition{true, "zh"},
                                         Edition{true, "en"}, Edition{false, "vi"}, Edition{true, "vi"},
                                         Edition{false, "zht"}, Edition{true, "zht"}),
                         [](const testing::TestParamInfo<Edition>& info) {
                             // The test framework needs names that are unique and made of letters,
                             // digits and underscores. Edition{true, "vi"} becomes "Tvvi" and
                             // Edition{false, "zht"} becomes "Uprightzht".
                             return std::string(info.param.tv ? "Tv" : "Upright") + info.param.language;
                         });

// Has two halves. The first shows that the rows are filled from the list's single reply and that a
// gift goes to the row pressed. The second holds back the answer to a follow until its cell has
// scrolled on to another player.
TEST_F(FriendScreens, RowsCarryTheirOwnFollowAndGiftAndAskNothingEachAndAPressActsOnItsOwnPlayer) {
    Launch();
    OpenFriends();
    EXPECT_EQ(server.Count("User.GetUserInfo"), 0) << "the list's own reply tells each row";
    EXPECT_TRUE(Sees("取关")) << "Chen is followed";

    // The friend that was sent a gift today, as the login tells, cannot be sent another.
    std::vector<UI::FriendListItem*> rows;
    // Picks the rows out of everything visible under the board. They are cells of the list and may
    // be given to other players later, so these pointers are not used once the list has been
    // replaced.
    for (QQuickItem* item : Testing::VisibleItems(FriendBoard::Ins))
        if (auto* row = qobject_cast<UI::FriendListItem*>(item))
            rows.push_back(row);
    // An assertion rather than an expectation, since the next lines index into the vector.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->Presented());
    EXPECT_TRUE(rows[1]->Presented());

    server.Answer("Friend.SendCoin");
    server.Answer("Follow.Follow");
    // Looked up under the first row, as a click on the bare name "gift" would not say whose gift
    // is meant.
    Click(Named(rows[0], "gift"));
    Settle();
    EXPECT_EQ(server.LastSent("Friend.SendCoin")["uid"].OptInt(), LanID);
    EXPECT_TRUE(rows[0]->Presented());
    EXPECT_FALSE(Named(rows[0], "gift")->isEnabled()) << "one gift a day";

    // A follow whose answer comes after its cell has been given another player writes into the player it
    // was for, not into the cell.
    JArray many;
    // Forty players, 100 to 139, are more than fit on the screen, so scrolling to the end has to
    // use the cells again for others.
    for (int id = 100; id < 140; ++id)
        many.Add(Row(id, "P" + QString::number(id)));
    server.Answer("Friend.GetFriendList", many);
    FriendBoard::Ins->RefreshReqOrFriend();
    Settle();
    // From here the server receives the follow but does not answer it, which lets the test choose
    // the moment of the reply.
    server.Ignore("Follow.Follow");
    Click("friendFollow");
    // A count of 1 is enough because nothing earlier in this test followed anyone.
    WaitUntil([&] { return server.Count("Follow.Follow") == 1; });
    // The frame is kept for two uses: the late reply is addressed by it, and its "uid" tells which
    // player the pressed cell held.
    const JObject request = server.Frames("Follow.Follow").back();
    auto& list = *Get<SimpleScroller>("friends");
    // Index 39 is the last row, far from the one pressed, so by the time the reply comes that
    // player has no cell on the screen.
    list.ScrollTo(39);
    Advance(0.5);
    server.Reply(request);
    Settle();
    EXPECT_FALSE(Sees("取关")) << "nobody now shown is followed";
    const int followed = request["P"]["uid"].OptInt();
    // Looks at the data behind the list and not at the cells. Of the forty rows, just the one
    // whose id was sent may be followed; a reply written through the cell would have marked one
    // near the end instead.
    for (const std::any& row : list.Data()) {
        const GameClient::PlayerRow& player = std::any_cast<const GameClient::PlayerRow&>(row);
        EXPECT_EQ(player->Follow, player->ID == followed) << player->ID;
    }
    // Back at the top the cell is filled from the data again, so the label has to return with its
    // player.
    list.ScrollTo(0);
    Advance(0.5);
    EXPECT_TRUE(Sees("取关"));
}

TEST_F(FriendScreens, RequestsComeFirstAndAFailedRefusalLeavesTheRequestThatTheServerStillHolds) {
    Launch();
    server.Answer("Friend.GetReqList", JArray{Row(31, "Mei", {{"friend", false}})});
    OpenFriends();
    EXPECT_TRUE(Sees("Mei"));
    // While a request waits, the screen shows the requests and does not ask for the friends at
    // all.
    EXPECT_EQ(server.Count("Friend.GetFriendList"), 0);

    server.Refuse("Friend.Refuse", "No such request");
    // Taken just before the press, so that the difference is what the refusal alone caused.
    const int lists = server.Count("Friend.GetReqList");
    Press("refuseRequest");
    EXPECT_EQ(server.Count("Friend.GetReqList"), lists + 1) << "the page asks what the server holds now";
    EXPECT_TRUE(Sees("Mei")) << "the server still holds it";

    server.Answer("Friend.Accept");
    // Must be empty before the press: after accepting, the page asks for the requests again, and
    // only with none left does it go on to the friends.
    server.Answer("Friend.GetReqList", JArray());
    Press("acceptRequest");
    EXPECT_EQ(server.LastSent("Friend.Accept")["uid"].OptInt(), 31);
    EXPECT_TRUE(Sees("Lan"));
    EXPECT_FALSE(Sees("Mei"));
}

TEST_F(FriendScreens, MoreContinuesTheSearchThatWasMadeAndAnEmptyFieldSearchesNothing) {
    Launch();
    OpenFriends();
    Search("Ann");
    EXPECT_TRUE(Sees("Annie"));
    EXPECT_TRUE(Sees("Hua")) << "recommended under the players found";
    // "Bob" is typed but not searched for, so the field and the search already made now differ,
    // and "more" has to go by the search.
    Click("searchInput");
    Type("Bob");
    server.Answer("User.Find", JArray{Row(24, "Annabel", {{"friend", false}})});
    Press("more");
    const JObject more = server.LastSent("User.Find");
    EXPECT_EQ(more["name"].OptString(), "Ann");
    EXPECT_EQ(more["page"].OptInt(), 2);
    EXPECT_TRUE(Sees("Annabel"));

    // An empty page still counts as asked: the page number goes from 2 to 3, and the player is
    // told that nothing more was found.
    server.Answer("User.Find", JArray());
    Press("more");
    EXPECT_EQ(server.LastSent("User.Find")["page"].OptInt(), 3);
    EXPECT_TRUE(Sees(Text(LString::UI_SEARCHNODE_ONGETMORECLICK)));

    // The count is taken before the field is emptied, since the press on search must not send
    // anything.
    const int finds = server.Count("User.Find");
    Click("searchInput");
    Type("");
    Press("search");
    EXPECT_EQ(server.Count("User.Find"), finds);
    EXPECT_TRUE(Sees("Lan")) << "back to the friends";
}

TEST_F(FriendScreens, AConversationTellsTimeAfterAMinuteTakesLivePushesAndClaimsTheGiftsOwnCoins) {
    Launch();
    // The gaps are 60, 61 and 9 s. Exactly 60 s does not yet bring a new time, 61 s does, so with
    // the first line there are two. The gift's text has a 5 in it, which must not be taken for the
    // number of coins.
    OpenChat(JArray{Message(Noon, "one", false), Message(Noon + 60, "two", true),
                    Message(Noon + 121, "three", false),
                    Message(Noon + 130, "5 friends sent 100 coins", false,
                            {{"mail", true}, {"extra", JObject{{"coin", 100}}}})});
    int timeRows = 0;
    for (QQuickItem* item : Testing::VisibleItems(UI::FriendChatBoard::Ins))
        timeRows += item->objectName() == "timeRow";
    EXPECT_EQ(timeRows, 2) << "the first, and the one 61 s after";
    // The 100 has to come from the gift's "extra", put into the client's own sentence.
    EXPECT_TRUE(Sees(Text(LString::Chat_List_BOARD_Item_TXT).replace("{0}", "100")));

    // The purse must end at the 600 of this reply, although the line itself speaks of 100.
    server.Answer("Friend.GetCoin", JObject{{"coin", 600}});
    Press("claimGift");
    EXPECT_EQ(server.LastSent("Friend.GetCoin")["id"].OptString(), QString::number(Noon + 130));
    EXPECT_EQ(server.LastSent("Friend.GetCoin")["uid"].OptInt(), LanID);
    EXPECT_EQ(Coins(), 600);

    // A message from someone else is only told.
    const int lines = Get<SimpleScroller>("chatLines")->Count();
    Push("Friend.OnRecvChat", {{"id", "9"},
                               {"time", Noon + 200},
                               {"msg", "hello"},
                               {"user", JObject{{"id", BoID}, {"name", "Bo"}}}});
    EXPECT_EQ(Get<SimpleScroller>("chatLines")->Count(), lines);
    EXPECT_TRUE(Sees(Text(LString::MOD_FRIEND_ON_RECV_CHAT)));
    // This line comes 80 s after the last one shown, yet the list may grow by one only, so a time
    // must not take an entry of its own.
    Push("Friend.OnRecvChat", {{"id", "10"},
                               {"time", Noon + 210},
                               {"msg", "<b>move</b>"},
                               {"user", JObject{{"id", LanID}, {"name", "Lan"}}}});
    EXPECT_EQ(Get<SimpleScroller>("chatLines")->Count(), lines + 1);
    EXPECT_TRUE(Sees("<b>move</b>")) << "plain text";

    server.Answer("Friend.SendMsg", Message(Noon + 300, "", true));
    const QString longest(100, QChar('x'));
    // Tries both sides of the limit: nothing, 101 characters, then exactly 100. One sent message
    // in all, with the longest text, shows that the first two were held back.
    for (const QString& text : {QString(), longest + "y", longest}) {
        Click("chatInput");
        Type(text);
        Press("send");
    }
    EXPECT_EQ(server.Count("Friend.SendMsg"), 1);
    EXPECT_EQ(server.LastSent("Friend.SendMsg")["msg"].OptString(), longest);
}

// A line that arrives in an open conversation is seen by the player, but the server does not know
// it. On closing, the client therefore asks for the conversation once more, unless a reply sent
// after the line has already told the server.
TEST_F(FriendScreens, ALineSeenAsItCameIsReadOnceMoreOnTheWayOutUnlessAReplyToldTheServer) {
    Launch();
    const auto line = [](int id) {
        return JObject{{"id", QString::number(id)},
                       {"time", Noon + id},
                       {"msg", "line " + QString::number(id)},
                       {"user", JObject{{"id", LanID}, {"name", "Lan"}}}};
    };
    server.Answer("Friend.SendMsg", Message(Noon + 300, "ok", true));
    // Nothing came, a line came, a line came and was answered, a line of another conversation came.
    struct Case {
        const char* what;
        std::vector<JObject> pushes;
        bool reply;
        int readAgain;
    };
    // Two lines are pushed in the second case but one more reading is expected, so it happens once
    // for each closing and not for each line. The last push has only an id and a sender, as its
    // sender is all that matters here.
    const Case cases[] = {
        {"nothing came", {}, false, 0},
        {"a line came", {line(1), line(2)}, false, 1},
        {"a line came and was answered", {line(3)}, true, 0},
        {"another's line came", {JObject{{"id", "4"}, {"user", JObject{{"id", BoID}}}}}, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        OpenChat(JArray{Message(Noon, "one", false)});
        // Taken after the opening, which asks for the same details itself, so that the difference
        // is only what closing adds.
        const int asked = server.Count("Friend.GetChatDetail");
        for (const JObject& push : test.pushes)
            Push("Friend.OnRecvChat", push);
        if (test.reply) {
            Click("chatInput");
            Type("ok");
            Press("send");
        }
        CloseTop();
        // Closing does not wait for an answer, so without this the request might be counted too
        // early, or in the next case.
        Settle();
        EXPECT_EQ(server.Count("Friend.GetChatDetail") - asked, test.readAgain);
        if (test.readAgain) {
            EXPECT_EQ(server.LastSent("Friend.GetChatDetail")["uid"].OptInt(), LanID);
        }
    }
}

// A short conversation, whose new line is the first of its kind, taller than those before it.
TEST_F(FriendScreens, ALineThatComesIsScrolledIntoViewWhole) {
    for (const bool tv : {false, true}) {
        SCOPED_TRACE(tv ? "on TV" : "upright");
        Launch(tv);
        JArray history;
        // The senders alternate, and the plain lines are short, so no cell of the taller kind has
        // been built when the gift arrives.
        for (int line = 0; line < 4; ++line)
            history.Add(Message(Noon + line, "line " + QString::number(line), line % 2 == 0));
        OpenChat(history);
        Push("Friend.OnRecvChat", {{"id", "900"},
                                   {"time", Noon + 100},
                                   {"msg", "Lan sent you 100 coins"},
                                   {"mail", true},
                                   {"type", 1},
                                   {"extra", JObject{{"coin", 100}}},
                                   {"user", JObject{{"id", LanID}, {"name", "Lan"}}}});
        // Gives the scrolling time to end, since the positions below are those of the finished
        // move.
        Advance(1);
        const QRectF view = Testing::SceneRect(Get<QQuickItem>("chatLines"));
        const QRectF claim = Testing::SceneRect(Get<QQuickItem>("claimGift"));
        // The button that claims the gift must lie inside the list, with half a unit allowed at
        // the bottom for rounding.
        EXPECT_LE(claim.bottom(), view.bottom() + 0.5);
        EXPECT_GE(claim.top(), view.top());
        // The second round launches a client of its own, so this one has to be gone first. The
        // fixture's destructor calls Quit once more after the last round.
        Quit();
    }
}

TEST_F(FriendScreens, AnEmptyConversationListEmptiesTheListAfterAClose) {
    Launch();
    server.Answer("Friend.GetChatListNew", JArray{JObject{{"id", LanID},
                                                          {"name", "Lan"},
                                                          {"avatar", 3},
                                                          {"msg", JObject{{"time", Noon}, {"msg", "hi"}}},
                                                          {"unread", 1}}});
    // Opens the list of conversations directly, without going through the friends' screen.
    UI::ModMenu::Ins->Cover({"UI/TopPanel", "UI/ChatListBoard"});
    Settle();
    EXPECT_TRUE(Sees("unread"));
    Press("edit");
    server.Answer("Friend.CloseChat");
    // Set before the press, because closing a conversation makes the list ask again. The empty
    // answer has to clear the row that is still shown, and the way to edit goes with it.
    server.Answer("Friend.GetChatListNew", JArray());
    Press("closeChat");
    EXPECT_EQ(server.LastSent("Friend.CloseChat")["uid"].OptInt(), LanID);
    EXPECT_FALSE(Sees("conversation"));
    EXPECT_TRUE(Sees(Text(LString::CHAT_LIST_BOARD_REFRESH_3)));
    EXPECT_FALSE(Sees("edit"));
}

TEST_F(FriendScreens, OneCardShowsEachKindWholeAndARobotsPictureOpensNone) {
    Launch();
    // The names to look for, in the order in which shown() joins them, whatever their places on
    // the card. A button added to the card is not noticed until its name stands here.
    const auto buttons = {"rename",     "changeAvatar", "resetRecord", "feedback",  "userCenter",
                          "redeemCode", "cardSettings", "logout",      "addFriend", "follow",
                          "chat",       "battle",       "history",     "inform"};
    // Joins the names that are visible into one text, so a single comparison finds both a button
    // that is missing and one that should be hidden.
    const auto shown = [&] {
        QStringList names;
        for (const char* name : buttons)
            if (Sees(name))
                names.append(name);
        return names.join(' ');
    };
    // Each card goes back to the pool as it closes, so that the next is the same screen, which must show
    // all of its kind whatever the one before hid.
    const auto pool = [] {
        UI::ModMenu::Ins->Back(false);
        Advance(0.5);
    };
    OpenCard(Row(MyID, "Ann"));
    // Kept only to compare with later cards. Were the next card a new object, the checks after it
    // would prove nothing about what a used one had hidden.
    auto* const card = Get<UserInfoDialog>("card");
    EXPECT_EQ(shown(), "rename changeAvatar resetRecord feedback userCenter redeemCode cardSettings logout");
    pool();
    OpenCard(Row(LanID, "Lan", {{"friend", false}}));
    EXPECT_EQ(Get<UserInfoDialog>("card"), card) << "the pooled card is used again";
    EXPECT_EQ(shown(), "addFriend follow chat battle history inform");
    EXPECT_TRUE(Sees(Text(LString::PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS)));
    Press("chat");
    EXPECT_TRUE(Sees(Text(LString::USER_INFO_DIALOG_ON_CHAT_CLICK))) << "only friends chat";
    pool();
    // Returns from another player's card to the own one, so the buttons which that card hid must
    // be visible again.
    OpenCard(Row(MyID, "Ann"));
    EXPECT_EQ(Get<UserInfoDialog>("card"), card);
    EXPECT_EQ(shown(), "rename changeAvatar resetRecord feedback userCenter redeemCode cardSettings logout");
    Press("redeemCode");
    EXPECT_TRUE(Sees("code")) << "the redeem dialog";
    CloseTop();
    // Without a rename card and the bamboo for one, the mall opens on its bamboo.
    Client::Ins->Player->Me.Bamboo->Amount = 0;
    Press("rename");
    Click("confirm");
    Settle();
    ASSERT_TRUE(UI::MallBoard::Ins);
    EXPECT_EQ(UI::MallBoard::Ins->index, UI::MallBoard::PayTab);
    EXPECT_EQ(UI::MallBoard::Ins->childIndex, UI::MallBoard::BambooTab);
    CloseTop();
    CloseTop();
    // With the bamboo for one, the card alone is bought, and the new name is asked for.
    const GameClient::ShopItemData* offer =
        Client::Ins->Shop->GetPropByType(GameClient::ItemType::ChangeNameCard);
    ASSERT_TRUE(offer);
    // Gives exactly the price, the least that is enough, and takes it from the offer so that the
    // test holds when the price changes.
    Client::Ins->Player->Me.Bamboo->Amount = offer->CurrencyAmount;
    // After the purchase the server reports no bamboo and one card, and having that card lets the
    // client go on to ask for the name.
    server.Answer("Business.Buy", JObject{{"currency", JObject{{"id", offer->Currency->ID}, {"amount", 0}}},
                                          {"item", JObject{{"id", offer->Item->ID}, {"amount", 1}}}});
    OpenCard(Row(MyID, "Ann"));
    Press("rename");
    Press("confirm");
    EXPECT_EQ(server.LastSent("Business.Buy")["OrderID"].OptInt(), offer->OrderID);
    EXPECT_EQ(server.Count("Shop.BuyProp"), 0);
    EXPECT_TRUE(UI::ChangeNickDialog::Group);
    CloseTop();
    CloseTop();

    // Id 0 marks a player without a card. The click is called directly, past the check of
    // Tappable(), to show that OnClick itself asks nothing.
    UI::PlayerIconItem robot;
    robot.PlayerInfo = GameClient::PlayerInfo(JObject{{"id", 0}, {"name", "Robot"}});
    EXPECT_FALSE(robot.Tappable());
    const int asked = server.Count("User.GetUserInfo");
    robot.OnClick();
    Settle();
    EXPECT_EQ(server.Count("User.GetUserInfo"), asked);
}

TEST_F(FriendScreens, ThePickerOpensOnAStoredPlaceThatItsListKnowsAndElseOnItsFirstProvince) {
    Launch(false, "zh");
    struct Case {
        QString stored;
        QString province;
        QString city;
    };
    // A stored place is a province and a city with one bar between them. Both names are kept if
    // the list knows them. A known province with an unknown city keeps the province and takes its
    // first city. One part, three parts or an unknown province falls back to the first province,
    // so "广东" alone opens on 河北.
    const Case cases[] = {
        {"", "河北", "石家庄"},
        {"全国", "河北", "石家庄"},
        {"广东|韶关", "广东", "韶关"},
        {"直辖市|上海", "直辖市", "上海"},
        // A city that the province does not have gives way to its first.
        {"广东|Springfield", "广东", "广州"},
        {"广东", "河北", "石家庄"},
        {"北京|东城", "河北", "石家庄"},
        {"Atlantis|Poseidonia", "河北", "石家庄"},
        {"广东|韶关|x", "河北", "石家庄"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored.toStdString());
        // Stored before the dialog opens, because the picker settles on its province and city
        // while opening.
        Client::Ins->Player->SetLocal(test.stored);
        UI::LocationDialog::Show();
        Advance(0.5);
        ASSERT_TRUE(UI::LocationDialog::Ins);
        // The list of the language's folder, whole.
        EXPECT_EQ(UI::LocationDialog::Ins->map.size(), 31u);
        EXPECT_EQ(UI::LocationDialog::Ins->curProvince, test.province);
        EXPECT_EQ(UI::LocationDialog::Ins->curCity, test.city);
        CloseTop();
    }

    // Closing kept the old place; confirming keeps and sends the one shown.
    EXPECT_EQ(Client::Ins->Player->Local(), cases[std::size(cases) - 1].stored);
    server.Answer("User.UploadLocal");
    Client::Ins->Player->SetLocal("广东|韶关");
    UI::LocationDialog::Show();
    Advance(0.5);
    Press("confirm");
    EXPECT_EQ(Client::Ins->Player->Local(), "广东|韶关");
    EXPECT_EQ(server.LastSent("User.UploadLocal")["local"].OptString(), "广东|韶关");
}

TEST_F(FriendScreens,
       AStrangersInvitationIsRefusedUnseenOnceStrangersAreRefusedAndAnAcceptSeatsAtTheFriendDesk) {
    Launch();
    server.Answer("Friend.RefuseBattle");
    Push("Friend.OnInviteBattle", {{"friend", false}, {"user", Row(40, "Qin")}, {"desk", 62}});
    Click("refuseStrangers");
    Press("refuse");
    // Compares the whole text, so a further field or another order of the fields would fail as
    // well.
    EXPECT_EQ(server.LastSent("Friend.RefuseBattle").ToString(), R"({"uid":40,"desk":62})");
    // The default passed is true, so a false can only come from a stored value.
    EXPECT_FALSE(PrefstoreAES::GetBool(GameClient::Defines::SettingAllowStranger, true));

    // The same kind of push as before, now with strangers refused: the answer must go out for desk
    // 63 without the player seeing anything.
    Push("Friend.OnInviteBattle", {{"friend", false}, {"user", Row(41, "Ren")}, {"desk", 63}});
    EXPECT_FALSE(Sees("refuse")) << "no dialog";
    EXPECT_EQ(server.LastSent("Friend.RefuseBattle")["desk"].OptInt(), 63);

    // A table for a friend desk that this client never took part in closes at once.
    UI::GameBoard::Show(Game::GameInfo::OnlineBattle(), Game::DeskInfo(FriendDesk(70)), std::nullopt);
    Advance(1);
    EXPECT_EQ(UI::GameBoard::Ins, nullptr);

    server.Answer("Desk.JoinDesk", FriendDesk(64));
    Push("Friend.OnInviteBattle", {{"friend", true}, {"user", Row(LanID, "Lan")}, {"desk", 64}});
    Press("accept");
    EXPECT_EQ(server.LastSent("Desk.JoinDesk")["id"].OptInt(), 64);
    Advance(1);
    WaitUntil([] { return UI::GameBoard::Ins != nullptr; });
    // The desk's id stays in this set from the accepted invitation until the refusal further down
    // takes it out.
    EXPECT_TRUE(Client::Ins->Friend->InviteBattleRooms.contains(64));
    EXPECT_EQ(UI::GameBoard::Ins->deskInfo->mode, Game::OnlineGameMode::Friend);
    // Both sit, and are made ready by themselves: the desk's plate has nothing to show until the start, and
    // tells of the empty seat once the other leaves.
    ASSERT_TRUE(Sees("deskPanel"));
    // Sees finds the panel even while it is fully transparent, so the opacity has to be compared
    // by itself.
    EXPECT_EQ(Get<QQuickItem>("deskPanel")->opacity(), 0);
    Push("Desk.OnPlayerLeave", {});
    EXPECT_TRUE(Sees("matchingNote"));
    EXPECT_EQ(Get<QQuickItem>("deskPanel")->opacity(), 1);

    // Names the desk that is open, so the table must close and the desk must be forgotten.
    Push("Friend.OnInviteBattleRefuse", {{"desk", 64}});
    Advance(1);
    EXPECT_EQ(UI::GameBoard::Ins, nullptr);
    EXPECT_FALSE(Client::Ins->Friend->InviteBattleRooms.contains(64));
}

} // namespace

namespace {

/// Two players of the real server: the test's client on TV, and another whom the test speaks for over a
/// socket of its own.
class FriendJourney : public Testing::TableJourney {
protected:
    ~FriendJourney() override { Quit(); }

    /// The count on the badge of the conversation shown.
    static int Unread() {
        // The badge is an item with its text inside, so the text is looked for among its parts and
        // recognised by the name of its class. Text that is not a number gives 0, as does a badge
        // without text.
        for (QQuickItem* item : Testing::VisibleItems(Get<QQuickItem>("unread")))
            if (item->inherits("QQuickText"))
                return item->property("text").toInt();
        return 0;
    }

    // A member, so the folder outlives the embedded server, which is a local of the test.
    QTemporaryDir serverFolder;
};

// Tells one story in which each step needs the one before: without the acceptance there is no
// chat, and without the chat no place for the gift. The second player acts through Ask and sees
// through Take what the server sends it.
TEST_F(FriendJourney, AFriendAskedAcceptedChattedWithGiftedInvitedPlayedAndRemoved) {
    // Comes first because both players need its address. As locals end in reverse order, the other
    // player's socket goes before the server does.
    Server::EmbeddedServer server(serverFolder.path());
    Testing::SocketPlayer other(server.SocketUrl(), "the-other-device");
    Start({.options = {.tv = true, .server = server.SocketUrl(), .services = server.ServicesUrl()},
           .language = "en"});
    // A new player is asked for a name first.
    WaitUntil([] { return UI::MainBoard::Group && !UI::WaitTip::Ins->isVisible(); });
    WaitFor("nickInput");
    Snapshot("friend-journey", "new-name");
    Choose("nickInput");
    Type("Bea");
    Press(Qt::Key_Return);
    ChooseAndWait("confirm");
    WaitForMainMenu();
    EXPECT_EQ(Client::Ins->Player->Me.Name, "Bea");
    // The server gives out the id, and the other player needs it to address each request that
    // follows.
    const int me = Client::Ins->Player->Me.ID;
    other.Ask("Item.UseChangeName", {{"name", "Lan"}});

    // The other asks; the friends' entry of the main menu lights up.
    other.Ask("Friend.Request", {{"uid", me}});
    WaitUntil([] { return Client::Ins->Friend->NewMsgMark.IsNotify(); });
    Snapshot("friend-journey", "asked");
    ChooseAndWait("friends");
    EXPECT_TRUE(Sees("acceptRequest"));
    ChooseAndWait("acceptRequest");
    // Shows that the server told the other side of the acceptance, not just that this client's
    // list changed.
    other.Take("Friend.OnAccept");
    WaitFor("friendChat");

    // A message while the conversation is closed waits as unread; one while it is open comes at once.
    other.Ask("Friend.SendMsg", {{"uid", me}, {"msg", "Shall we play?"}});
    ChooseAndWait("messages");
    Snapshot("friend-journey", "conversations");
    EXPECT_EQ(Unread(), 1);
    ChooseAndWait("conversation");
    EXPECT_TRUE(Sees("Shall we play?"));
    other.Ask("Friend.SendMsg", {{"uid", me}, {"msg", "Ten minutes a side"}});
    WaitUntil([] { return Sees("Ten minutes a side"); });
    Choose("chatInput");
    Type("Gladly");
    Press(Qt::Key_Return);
    ChooseAndWait("send");
    EXPECT_EQ(other.Take("Friend.OnRecvChat")["P"]["msg"].OptString(), "Gladly");

    // The gift comes as a mail in the open conversation and is claimed from it, once.
    const int coins = Coins();
    other.Ask("Friend.SendCoin", {{"uid", me}});
    WaitFor("claimGift");
    Snapshot("friend-journey", "gift");
    ChooseAndWait("claimGift");
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(Get<QQuickItem>("claimGift")->isEnabled());

    // The other invites; the dialog opens over the conversation, and accepting seats both.
    const JToken invitation = other.Ask("Friend.InviteBattle", {{"uid", me}});
    // The reply describes the desk as the inviter sees it, so "myPlayer" is the other player here,
    // and its id is what the card at the end is opened with.
    const int desk = invitation["id"].OptInt();
    const int otherId = invitation["myPlayer"]["id"].OptInt();
    WaitFor("accept");
    Snapshot("friend-journey", "invited");
    Choose("accept");
    WaitUntil([] { return UI::GameBoard::Ins && UI::GameBoard::Ins->deskInfo; });
    EXPECT_EQ(UI::GameBoard::Ins->deskInfo->id, desk);
    EXPECT_EQ(UI::GameBoard::Ins->deskInfo->mode, Game::OnlineGameMode::Friend);
    // Only the other player says it is ready. This client sends that by itself, so the game is
    // expected to start without a press here.
    other.Ask("Desk.ChangeReady", {{"ready", true}});
    WaitUntil([] { return Chess().State == Game::GameState::Playing; });
    Snapshot("friend-journey", "friend-desk");
    // Giving up brings a result without a move having to be played.
    other.Ask("Game.GiveUp");
    WaitForOnlineResult();
    Snapshot("friend-journey", "result");

    // From the other's card, the friendship ends on both sides.
    UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
    Advance(1);
    // Only the id is given, so the rest of the card has to come from the server.
    UserInfoDialog::Show(GameClient::PlayerInfo(JObject{{"id", otherId}}));
    WaitFor("removeFriend");
    Snapshot("friend-journey", "card");
    Choose("removeFriend");
    ChooseAndWait("confirm");
    WaitFor("addFriend");
    // Asked as the other player, to show that the removal reached both sides.
    EXPECT_EQ(other.Ask("Friend.GetFriendList").OptArray().Count(), 0);
}

} // namespace
