#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "journeys/SharedServerJourney.h"
#include "online/model/StallModule.h"
#include "social/model/PlayerModule.h"
#include "stall/screens/GuildSelectBoard.h"
#include "stall/screens/MyStallItem.h"
#include "stall/screens/StallMainBoard.h"
#include "stall/screens/StallMemberItem.h"
#include "table/screens/GameBoard.h"
#include "table/screens/PlayerInfoItem.h"
#include "table/screens/WatchBoard.h"
#include "toolkit/widgets/Label.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

// A stall on one real server with three clients, each in a process of its own: the test's own client opens
// a stall and buys a locked desk, a second joins, gives the password and plays the owner for a stake, and a
// third watches. The stake moves from the loser to the winner, and the owner then blacklists the loser, who
// is kept out.

namespace {

using namespace Game;
using GameClient::Client;
using UI::GameBoard;
using namespace Testing;
using Copy::AwaitCue;
using Copy::Report;

const std::vector<int> MateLine{33956, 17203, 34180, 18232, 13701};
constexpr int Stake = 200;
const QString Password = "k3y";

class StallJourney : public Testing::SharedServerJourney {
protected:
    /// From the main menu through the ranked-battle screen to the stalls.
    static void OpenStalls() {
        Choose("ranked");
        ChooseAndWait("stalls");
        WaitUntil([] { return UI::GuildSelectBoard::ins && Client::Ins->Network->Ws.IsIdle(); });
        Advance(0.5);
    }
    /// Joins the stall that the hot list shows, by the number it shows, and enters it.
    static int JoinTheHotStall() {
        Choose("hotStallsTab");
        WaitFor("stallRow");
        int id = 0;
        for (const UI::MyStallItem* row : Toolkit::GetComponentsInChildren<UI::MyStallItem>(Get("hotStalls")))
            if (row->isVisible() && row->Data())
                id = row->Data()->id;
        Choose("joinStall");
        Click("stallNumberInput");
        Type(QString::number(id));
        ChooseAndWait("confirmJoin");
        Choose("myStallsTab");
        ChooseAndWait("stallRow");
        WaitUntil([] { return UI::StallMainBoard::ins != nullptr; });
        Advance(0.5);
        return id;
    }
    /// Back from the stall to the list; the list takes no click until the server has answered the leave.
    static void LeaveTheStall() {
        Back();
        WaitUntil([] { return UI::StallMainBoard::ins == nullptr && !UI::WaitTip::Ins->isVisible(); });
    }
    /// The player's coins as the server keeps them.
    int ServerCoins(int player) const {
        const QString name = QUuid::createUuid().toString();
        int coins = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(serverData.path() + "/server.sqlite");
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
            if (db.open()) {
                QSqlQuery query(db);
                query.prepare("SELECT amount FROM bag WHERE player = ? AND item = 1");
                query.addBindValue(player);
                if (query.exec() && query.next())
                    coins = query.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return coins;
    }
};

TEST_F(StallJourney, AnOwnerAndAMemberPlayAtALockedDeskForAStakeWhileAThirdWatches) {
    Testing::ServerProgram server(serverData.path());
    server.WaitUntilListening();
    ClientProgram member(server, cues.path(), "StallJourney");
    ClientProgram watcher(server, cues.path(), "StallJourney");
    member.Run("Member");
    watcher.Run("Watcher");
    Begin(OnServer(server));
    const int me = Client::Ins->Player->Me.ID;
    const int coinsAtStart = Coins();

    // The owner opens a stall, which the server charges, and buys it a desk for a day.
    OpenStalls();
    Choose("createStall");
    Click("stallNameInput");
    Type("Old Oak");
    ChooseAndWait("confirmCreate");
    WaitFor("stallRow");
    ChooseAndWait("stallRow");
    WaitUntil([] { return UI::StallMainBoard::ins != nullptr; });
    Choose("donateDesk");
    Choose("desks1");
    Choose("days1");
    ChooseAndWait("buyDesks");
    WaitFor("sitDown");
    const int afterPurchases = coinsAtStart - 1000 - 200;
    EXPECT_EQ(Coins(), afterPurchases);
    EXPECT_EQ(ServerCoins(me), afterPurchases);

    // It is locked with a password, which only the owner reads.
    Choose("manageDesks");
    Click("changePassword");
    Click("deskPasswdInput");
    Type(Password);
    ChooseAndWait("savePassword");
    EXPECT_EQ(Get<Toolkit::Label>("deskPassword")->Text(), "Password: " + Password);
    Back();
    Snapshot("stall-journey", "owner-stall");

    // The others join by the number that the hot list shows.
    Cue("join");
    const int memberID = member.Report("member").toInt();
    watcher.Report("member");
    const int memberCoins = member.Report("coins").toInt();

    // The owner sits down first, so is the desk's master; the member gives the password and sits opposite.
    Click("sitDown");
    Click("deskPasswordInput");
    Type(Password);
    ChooseAndWait("confirmPassword");
    WaitFor("stake200");
    Cue("sit");
    WaitUntil([memberID] {
        const auto& top = GameBoard::Ins->playerInfoItemTop->PlayerInfo;
        return top && top->ID == memberID;
    });
    EXPECT_EQ(member.Report("terms"), "");
    Click("stake200");
    ChooseAndWait("confirmStake");
    Click("total300");
    ChooseAndWait("confirmRules");
    ChooseAndWait("stallReady");
    Snapshot("stall-journey", "owner-ready");
    Cue("ready");
    EXPECT_EQ(member.Report("stake"), "押注:200铜钱") << "the member sees the stake the master set";
    WaitUntil([] { return Chess().State == GameState::Playing; });
    ASSERT_EQ(Chess().MyPlayer().Side, 0) << "the first seated is red";
    EXPECT_EQ(GameBoard::Ins->gameInfo->TimeOption()->TotalTime, 300);

    Cue("watch");
    watcher.Report("watching");
    std::vector<std::string> boards;
    for (int ply = 0; ply <= int(MateLine.size()); ++ply) {
        WaitUntil([ply] { return Chess().TotalMoves() == ply; });
        WaitForTurn();
        boards.push_back(DrawnBoard());
        const QString key = "board" + QString::number(ply);
        ASSERT_EQ(member.Report(key).toStdString(), boards.back()) << "the member's board after ply " << ply;
        ASSERT_EQ(watcher.Report(key).toStdString(), boards.back())
            << "the watcher's board after ply " << ply;
        if (ply == int(MateLine.size()))
            break;
        if (ply % 2 == 0)
            PlayMove(MateLine[ply]);
        else
            Cue("move" + QString::number(ply));
    }

    // The stake moved from the loser to the winner, once, on the server and on both screens.
    WaitForOnlineResult();
    EXPECT_TRUE(Sees("+" + QString::number(Stake)));
    EXPECT_EQ(Coins(), afterPurchases + Stake);
    EXPECT_EQ(ServerCoins(me), afterPurchases + Stake);
    EXPECT_EQ(member.Report("result"), "-" + QString::number(Stake));
    EXPECT_EQ(member.Report("coins").toInt(), memberCoins - Stake);
    EXPECT_EQ(ServerCoins(memberID), memberCoins - Stake);
    EXPECT_EQ(watcher.Report("result"), "1 won by 0");
    Snapshot("stall-journey", "owner-won");

    // Back in the stall, the owner blacklists the member, who is then kept out.
    Back();
    Advance(1);
    Back();
    WaitUntil([] { return GameBoard::Ins == nullptr && UI::StallMainBoard::ins; });
    member.Report("left");
    // The members are as the stall was entered: the owner comes in again to see those who joined since.
    LeaveTheStall();
    ChooseAndWait("stallRow");
    WaitUntil([] { return UI::StallMainBoard::ins != nullptr; });
    Choose("stallMembers");
    WaitFor("members");
    UI::StallMemberItem* row = nullptr;
    for (UI::StallMemberItem* cell : Toolkit::GetComponentsInChildren<UI::StallMemberItem>(Get("members")))
        if (cell->isVisible() && cell->Data() && cell->Data()->id == memberID)
            row = cell;
    ASSERT_TRUE(row);
    Click(row->property("setUpBtn").value<QQuickItem*>());
    ChooseAndWait("memberBlacklist");
    EXPECT_EQ(Get<Toolkit::Label>("blackCount")->Text(), "1");
    Cue("knock");
    EXPECT_EQ(member.Report("kept out"), "yes");

    member.ExpectSuccess();
    watcher.ExpectSuccess();
}

TEST_F(StallJourney, DISABLED_Member) {
    StartAsCopy(false, "zh");
    WaitForMainMenu();
    AwaitCue("join");
    OpenStalls();
    JoinTheHotStall();
    Report("member", QString::number(Client::Ins->Player->Me.ID));
    Report("coins", QString::number(Coins()));

    AwaitCue("sit");
    WaitUntil([] { return Client::Ins->stall->deskDic.Count() == 1; });
    Click("sitDown");
    Click("deskPasswordInput");
    Type(Password);
    ChooseAndWait("confirmPassword");
    WaitUntil([] { return GameBoard::Ins != nullptr; });
    WaitFor("stallReady");
    Report("terms", Sees("tipsStake") ? "stake" : "");
    AwaitCue("ready");
    WaitFor("tipsStake");
    Report("stake", Get<Toolkit::Label>("tipsStake")->Text());
    Snapshot("stall-journey", "member-terms");
    ChooseAndWait("stallReady");
    WaitUntil([] { return Chess().State == GameState::Playing; });
    ASSERT_EQ(Chess().MyPlayer().Side, 1);
    FollowTheGame(MateLine, true);
    WaitForOnlineResult();
    Advance(3);
    Report("result", Get("OnlineGameOverDialog")->property("coinAddLabel").value<Toolkit::Label*>()->Text());
    Report("coins", QString::number(Coins()));
    Snapshot("stall-journey", "member-lost");

    // Out of the table and the stall, to its row.
    Back();
    Advance(1);
    Back();
    WaitUntil([] { return GameBoard::Ins == nullptr && UI::StallMainBoard::ins; });
    LeaveTheStall();
    Report("left", "");
    AwaitCue("knock");
    Choose("myStallsTab");
    ChooseAndWait("stallRow");
    Advance(1);
    Report("kept out", UI::StallMainBoard::ins ? "no" : "yes");
}

TEST_F(StallJourney, DISABLED_Watcher) {
    StartAsCopy(false, "en");
    WaitForMainMenu();
    AwaitCue("join");
    OpenStalls();
    JoinTheHotStall();
    Report("member", QString::number(Client::Ins->Player->Me.ID));
    AwaitCue("watch");
    WaitFor("watchDesk");
    ChooseAndWait("watchDesk");
    WaitUntil([] { return UI::WatchBoard::Ins != nullptr; });
    Report("watching", "");
    FollowTheGame(MateLine, false);
    WaitUntil([] { return Chess().State == GameState::End; });
    Advance(2);
    Report("result", QString::number(int(Chess().Result)) + " won by " + QString::number(Chess().WinSide));
    Snapshot("stall-journey", "watched");
}

} // namespace
