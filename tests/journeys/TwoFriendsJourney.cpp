#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "framework/ui/list/SimpleScroller.h"
#include "game/model/DeskInfo.h"
#include "journeys/SharedServerJourney.h"
#include "journeys/SocketPlayer.h"
#include "platform/bridge/NativeModule.h"
#include "server/model/Rules.h"
#include "social/model/FriendModule.h"
#include "social/model/PlayerModule.h"
#include "social/screens/ChatListBoard.h"
#include "social/screens/FriendChatBoard.h"
#include "social/screens/FriendListItem.h"
#include "social/screens/UserInfoDialog.h"
#include "support/Items.h"
#include "table/screens/GameBoard.h"

// Two friends on one real server, each client in a process of its own: the test's own client is Ann's,
// upright, and a copy of this program plays Bea on TV. Ann finds Bea by name and asks her; Bea sees the
// main menu's badge and accepts; they chat, each seeing the other's lines as they come; Ann sends the day's
// gift, which Bea claims from its line; Ann invites Bea from her card, Bea accepts and they play the friend
// desk to mate, Bea's client killed in the middle and started again; then Bea ends the friendship from
// Ann's card. Everything is done through the screens.

namespace {

using namespace Game;
using namespace Testing;
using Copy::AwaitCue;
using Copy::Report;
using GameClient::Client;
using UI::GameBoard;

/// Red mates in three when black helps; the inviter is red.
const std::vector<int> MateLine{33956, 17203, 34180, 18232, 13701};
/// Bea's client is killed with her move to make.
constexpr int KilledAt = 3;
const QString AnnName = "Ann";
const QString BeaName = "Beatrix";

class TwoFriendsJourney : public Testing::SharedServerJourney {
protected:
    // Both

    /// A new player names himself first.
    static void TakeName(const QString& name) {
        WaitUntil([] { return UI::MainBoard::Group && !UI::WaitTip::Ins->isVisible(); });
        WaitFor("nickInput");
        Choose("nickInput");
        Type(name);
        Press(Qt::Key_Return);
        ChooseAndWait("confirm");
    }
    /// The row of the friend board that shows that player.
    static UI::FriendListItem* RowOf(int player) {
        for (QQuickItem* item : VisibleItems(Window().contentItem()))
            if (auto* row = qobject_cast<UI::FriendListItem*>(item);
                row && row->Data() && row->Data()->ID == player)
                return row;
        throw std::runtime_error("No row shows player " + std::to_string(player));
    }
    /// The first control of that name in the row of that player.
    static QQuickItem* InRowOf(int player, const QString& name) {
        for (QQuickItem* item : VisibleItems(RowOf(player)))
            if (NamesOf(item).contains(name))
                return item;
        throw std::runtime_error(("The row has no " + name).toStdString());
    }
    /// The count on the badge of the conversation shown, 0 without one.
    static int Unread() {
        QQuickItem* badge = Find("unread");
        if (!badge)
            return 0;
        for (QQuickItem* item : VisibleItems(badge))
            if (item->inherits("QQuickText"))
                return item->property("text").toInt();
        return 0;
    }
    /// The texts of the lines of the conversation shown, in order.
    static QString Lines() {
        QStringList lines;
        for (QQuickItem* item : VisibleItems(Get<QQuickItem>("chatLines")))
            if (item->objectName() == "chatText")
                lines << item->property("text").toString();
        return lines.join('|');
    }
    /// The names of the card's buttons that are shown, of both kinds.
    static QString CardButtons() {
        QStringList names;
        for (const char* name : {"rename", "changeAvatar", "resetRecord", "feedback", "userCenter",
                                 "redeemCode", "cardSettings", "logout", "addFriend", "removeFriend",
                                 "follow", "unfollow", "chat", "battle", "history", "inform"})
            if (Sees(name))
                names.append(name);
        return names.join(' ');
    }
    static UI::UserInfoDialog* Card() {
        for (QQuickItem* item : VisibleItems(Window().contentItem()))
            if (auto* card = qobject_cast<UI::UserInfoDialog*>(item))
                return card;
        return nullptr;
    }
    /// Waits until the screen has asked all that it asks when it comes back, past the wait tip.
    static void Settled() {
        WaitUntil([] { return Client::Ins->Network->Ws.IsIdle() && !UI::WaitTip::Ins->isVisible(); });
    }
    /// Types a line into the conversation and sends it.
    static void Say(const QString& text) {
        Choose("chatInput");
        Type(text);
        Press(Qt::Key_Return);
        ChooseAndWait("send");
    }
    /// Steps back from wherever it is to the main menu, confirming a question on the way.
    static void BackToMainMenu() {
        for (int steps = 0; steps < 8 && !UI::MainBoard::InMainBoard; ++steps) {
            if (Sees("confirm"))
                ChooseAndWait("confirm");
            else
                Back();
            Advance(0.5);
        }
        WaitForMainMenu();
    }
    /// From the position on the board to the one after ply `last`: tells `between` of each once it is
    /// still, and plays this side's moves of the line before `last`.
    static void PlayTheLine(const std::function<void(int ply)>& between, int last = int(MateLine.size())) {
        for (int ply = Chess().TotalMoves(); ply <= last; ++ply) {
            Await([ply] { return Chess().TotalMoves() == ply && !Chess().Busy; },
                  "the position after ply " + std::to_string(ply));
            WaitForTurn();
            between(ply);
            if (ply < last && Chess().NowPlayer().IsMe())
                PlayMoveHere(MateLine[ply]);
        }
    }
    static void ReportBoard(int ply) {
        Report("board" + QString::number(ply), QString::fromStdString(DrawnBoard()));
    }
    /// Whether the opponent's plate shows that their client is gone.
    static bool OpponentAway() {
        return GameBoard::Ins->playerInfoItemTop->property("offlineNode").value<QQuickItem*>()->isVisible();
    }

    // What the test's own client runs by
};

TEST_F(TwoFriendsJourney, TwoPlayersBefriendChatGiftPlayAndPartThroughTheScreens) {
    ServerProgram server(serverData.path());
    server.WaitUntilListening();
    ClientProgram bea(server, cues.path(), "TwoFriendsJourney");
    bea.Run("Bea");
    Start(OnServer(server));
    TakeName(AnnName);
    WaitForMainMenu();
    const int ann = Client::Ins->Player->Me.ID;
    const int coinsBefore = Coins();
    const int beaId = bea.Report("id").toInt();
    const int beaCoinsBefore = bea.Report("coins").toInt();
    const QString beaDevice = bea.Report("device");

    // Ann finds Bea by her name and asks her.
    ChooseAndWait("friends");
    Choose("searchInput");
    Type(BeaName);
    ChooseAndWait("search");
    Snapshot("two-friends", "found");
    Click(InRowOf(beaId, "askFriend"));
    WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
    EXPECT_TRUE(Sees(Text(LString::SEARCH_NODE_PANEL_ON_REQ_CLICK)));
    Cue("asked");
    EXPECT_EQ(bea.Report("badge"), "lit");
    EXPECT_EQ(bea.Report("accepted").toInt(), ann);

    // Back on the friends' page, Bea is a friend; Ann writes twice before Bea looks.
    Choose("searchInput");
    Type("");
    ChooseAndWait("search");
    WaitUntil([&] {
        return Sees(BeaName) && RowOf(beaId)->property("kind").toInt() == UI::FriendListItem::Friend;
    });
    Click(InRowOf(beaId, "friendChat"));
    WaitUntil([] { return UI::FriendChatBoard::Ins && !UI::WaitTip::Ins->isVisible(); });
    Say("Hello Beatrix");
    Say("Shall we play?");
    Cue("wrote");
    EXPECT_EQ(bea.Report("unread").toInt(), 2) << "both lines wait for her";
    EXPECT_EQ(bea.Report("read"), "Hello Beatrix|Shall we play?");
    WaitUntil([] { return Lines().endsWith("|Gladly"); });
    Say("Ten minutes a side");
    EXPECT_EQ(bea.Report("live"), "Hello Beatrix|Shall we play?|Gladly|Ten minutes a side");
    Snapshot("two-friends", "chat");

    // Neither has anything unread left: each saw the other's lines as they came.
    Back();
    Settled();
    ChooseAndWait("messages");
    Snapshot("two-friends", "conversations");
    EXPECT_TRUE(Sees("conversation"));
    EXPECT_EQ(Unread(), 0) << "Ann saw Bea's line on her open conversation";
    EXPECT_EQ(bea.Report("unreadAfter").toInt(), 0) << "Bea saw Ann's last line on her open conversation";
    Back();
    // The friends' page asks for its badge again when it comes back.
    Settled();

    // The day's gift, from Bea's row; Bea claims it from its line, and the server's coins agree.
    Click(InRowOf(beaId, "gift"));
    WaitUntil([&] { return RowOf(beaId)->Presented(); });
    EXPECT_FALSE(InRowOf(beaId, "gift")->isEnabled()) << "one gift a day";
    Cue("gift");
    const int beaCoinsClaimed = bea.Report("claimed").toInt();
    EXPECT_EQ(beaCoinsClaimed, beaCoinsBefore + Server::Rules::FriendGiftCoins);
    EXPECT_EQ(bea.Report("giftRow"), "told");
    EXPECT_EQ(Coins(), coinsBefore) << "a gift costs its sender nothing";

    // Ann's own card, then Bea's: one card, each time with the buttons of its kind alone.
    Back();
    WaitForMainMenu();
    Choose("playerCard");
    WaitUntil([] { return Card() && Sees("logout"); });
    EXPECT_EQ(CardButtons(),
              "rename changeAvatar resetRecord feedback userCenter redeemCode cardSettings logout");
    Snapshot("two-friends", "own-card");
    Back();
    Settled();
    ChooseAndWait("friends");
    WaitUntil([&] { return Sees(BeaName); });
    Click(InRowOf(beaId, "playerCard"));
    WaitUntil([] { return Card() && Sees("inform"); });
    EXPECT_EQ(CardButtons(), "removeFriend follow chat battle history inform");
    Snapshot("two-friends", "friends-card");

    // Ann invites Bea from the card; Bea accepts on TV and they play the friend desk to mate.
    ChooseAndWait("battle");
    WaitUntil([] { return GameBoard::Ins && GameBoard::Ins->deskInfo.has_value(); });
    const int desk = GameBoard::Ins->deskInfo->id;
    EXPECT_EQ(GameBoard::Ins->deskInfo->mode, OnlineGameMode::Friend);
    Advance(1.5);
    Cue("invited");
    EXPECT_EQ(bea.Report("desk").toInt(), desk);
    WaitUntil([beaId] {
        const auto& top = GameBoard::Ins->playerInfoItemTop;
        return top->PlayerInfo && top->PlayerInfo->ID == beaId;
    });
    Snapshot("two-friends", "friend-desk");
    WaitUntil([] { return Chess().State == GameState::Playing; });
    ASSERT_EQ(Chess().MyPlayer().Side, 0) << "the inviter is red";
    PlayTheLine([&](int ply) {
        const QString key = "board" + QString::number(ply);
        const QString board = QString::fromStdString(DrawnBoard());
        ASSERT_EQ(bea.Report(key), board) << "Bea's board after ply " << ply;
        if (ply != KilledAt)
            return;
        // Bea's client is killed outright and started again: the login takes her back to the friend desk,
        // which her table does not take for a stranger's.
        bea.Kill();
        WaitUntil(OpponentAway);
        bea.Run("BeaAgain");
        ASSERT_EQ(bea.Report(key), board) << "Bea's board when she is back";
        WaitUntil([] { return !OpponentAway(); });
    });
    EXPECT_EQ(Chess().Result, GameResult::Mate);
    WaitForOnlineResult();
    EXPECT_TRUE(Sees("win"));
    Snapshot("two-friends", "won");
    EXPECT_EQ(bea.Report("outcome"), "lose");
    EXPECT_EQ(Coins(), coinsBefore) << "a friend desk plays for nothing";

    // Bea ends the friendship from Ann's card; Ann's friends' page is empty.
    BackToMainMenu();
    Cue("played");
    EXPECT_EQ(bea.Report("removed").toInt(), ann);
    ChooseAndWait("friends");
    WaitFor(Text(LString::FRIEND_BOARD_REFRESH_FIREND_1));
    EXPECT_FALSE(Sees(BeaName));
    EXPECT_EQ(Ask("Friend.GetFriendList").OptArray().Count(), 0);
    Snapshot("two-friends", "parted");

    // Once Bea's client is gone, her coins as the server holds them are those her screen showed.
    const int beaCoinsLast = bea.Report("coins").toInt();
    bea.ExpectSuccess();
    SocketPlayer beaAgain(server.socketUrl, beaDevice);
    const JToken login = beaAgain.Ask("User.Online", {{"udid", beaDevice}});
    EXPECT_EQ(login["id"].OptInt(), beaId);
    EXPECT_EQ(login["bag"]["1"]["amount"].OptInt(), beaCoinsClaimed);
    EXPECT_EQ(beaCoinsLast, beaCoinsClaimed);
}

TEST_F(TwoFriendsJourney, DISABLED_Bea) {
    StartAsCopy(true, "zh");
    TakeName(BeaName);
    // A Chinese player without a place is asked once for one, after the name; she takes what it offers.
    WaitUntil([] { return Sees("cityTab"); });
    ChooseAndWait("confirm");
    WaitForMainMenu();
    EXPECT_NE(Client::Ins->Player->Local(), "全国");
    Report("id", QString::number(Client::Ins->Player->Me.ID));
    Report("coins", QString::number(Coins()));
    Report("device", Client::Ins->Native->GetDeviceID());

    AwaitCue("asked");
    WaitUntil([] { return Client::Ins->Friend->NewMsgMark.IsNotify(); });
    Snapshot("two-friends", "asked");
    Report("badge", "lit");
    ChooseAndWait("friends");
    WaitFor("acceptRequest");
    Snapshot("two-friends", "request");
    ChooseAndWait("acceptRequest");
    WaitFor("friendChat");
    int annId = 0;
    for (QQuickItem* item : VisibleItems(Window().contentItem()))
        if (auto* row = qobject_cast<UI::FriendListItem*>(item); row && row->Data())
            annId = row->Data()->ID;
    Report("accepted", QString::number(annId));

    // Two lines wait; she reads them and answers, and Ann's next line comes as it is written.
    AwaitCue("wrote");
    ChooseAndWait("messages");
    WaitFor("conversation");
    Snapshot("two-friends", "unread");
    Report("unread", QString::number(Unread()));
    ChooseAndWait("conversation");
    Report("read", Lines());
    Say("Gladly");
    WaitUntil([] { return Lines().endsWith("|Ten minutes a side"); });
    Report("live", Lines());
    Back();
    // The list asks for its counts again when it comes back.
    Settled();
    WaitFor("conversation");
    Report("unreadAfter", QString::number(Unread()));

    // The gift comes as a line of the conversation, with its coins claimed there.
    ChooseAndWait("conversation");
    AwaitCue("gift");
    WaitFor("claimGift");
    // The conversation scrolls to its new line a moment after it came.
    Advance(0.5);
    Snapshot("two-friends", "gift");
    ChooseAndWait("claimGift");
    EXPECT_FALSE(Get<QQuickItem>("claimGift")->isEnabled()) << "claimed once";
    Report("claimed", QString::number(Coins()));
    // Its conversation's row tells the gift's own amount.
    Back();
    Settled();
    const QString gift = Text(LString::Chat_List_BOARD_Item_TXT)
                             .replace("{0}", QString::number(Server::Rules::FriendGiftCoins));
    Report("giftRow", Sees(gift) ? "told" : "not told");

    // Invited over her conversations, she accepts and plays black.
    AwaitCue("invited");
    WaitFor("accept");
    Snapshot("two-friends", "invited");
    Choose("accept");
    WaitUntil([] { return GameBoard::Ins && GameBoard::Ins->deskInfo.has_value(); });
    Report("desk", QString::number(GameBoard::Ins->deskInfo->id));
    Advance(1);
    WaitUntil([] { return Chess().State == GameState::Playing; });
    ASSERT_EQ(Chess().MyPlayer().Side, 1);
    PlayTheLine(ReportBoard, KilledAt);
    AwaitCue("never");
    FAIL() << "Bea's client lived to her move";
}

/// Bea after her client was killed: the login takes her back to the friend desk, where she plays on.
TEST_F(TwoFriendsJourney, DISABLED_BeaAgain) {
    StartAsCopy(true, "zh");
    WaitUntil([] { return GameBoard::Ins && Qiyo::Ins && Chess().State == GameState::Playing; });
    WaitForTurn();
    ASSERT_EQ(Chess().MyPlayer().Side, 1);
    ASSERT_EQ(Chess().TotalMoves(), KilledAt);
    const int annId = GameBoard::Ins->playerInfoItemTop->PlayerInfo->ID;
    Snapshot("two-friends", "back");
    PlayTheLine(ReportBoard);
    WaitForOnlineResult();
    Snapshot("two-friends", "lost");
    Report("outcome", Sees("lose") ? "lose" : Sees("win") ? "win" : "neither");

    // From Ann's card she ends the friendship.
    AwaitCue("played");
    BackToMainMenu();
    ChooseAndWait("friends");
    WaitFor("friendChat");
    Choose("playerCard");
    WaitUntil([] { return Card() && Sees("removeFriend"); });
    Snapshot("two-friends", "card");
    Choose("removeFriend");
    ChooseAndWait("confirm");
    WaitFor("addFriend");
    Report("removed", QString::number(annId));
    Report("coins", QString::number(Coins()));
}

} // namespace
