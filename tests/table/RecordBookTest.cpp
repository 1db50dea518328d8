/*
 * Drives the client's record book, replay table and history dialog against a scripted server and
 * checks what they show and what they ask for. The fixture scripts a login and empty lists, opens
 * the client and waits for the main menu. A test then scripts an action's answer, clicks the
 * control that requests it, calls Settle and reads the cells, the status text or the frames the
 * server received. That order matters: the answer has to be scripted before the click that asks
 * for it, and nothing on screen should be read before Settle returns. Some tests skip the book and
 * show the replay table or the dialog directly.
 */
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/core/TimeUtil.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "game/screens/Qiyo.h"
#include "journeys/TableJourney.h"
#include "social/model/PlayerModule.h"
#include "support/ScriptedServer.h"
#include "table/screens/BookBoard.h"
#include "table/screens/GameBoard.h"
#include "table/screens/HistoryDialog.h"
#include "table/screens/PostInfoItem.h"
#include "table/screens/WatchBoard.h"

namespace {

using namespace Game;
using GameClient::Client;
using Tessel::RPC::RPCResp;
using UI::BookBoard;
using UI::GameBoard;
using UI::PostInfoItem;

// No row or profile below uses this id, so the signed-in player appears in a cell only where a
// null entry stands for them.
constexpr int MyID = 7;
// Red's shortest mate, which black helps along: five moves.
const std::vector<int> MateLine{33956, 17203, 34180, 18232, 13701};

// Only the id and the name vary, and the checks on cells and plates tell players apart by name.
JObject Profile(int id, const QString& name) {
    return {{"id", id}, {"name", name}, {"avatar", 2}, {"rScore", 0}, {"nScore", 1000}, {"sScore", 0}};
}

/// A stored game as the server lists it.
JObject Row(int id, int result, int winner) {
    // Tests overwrite single members of this row and rely on the rest: 4 views, finished one hour
    // before the start second, red first among the players. Row(31, 1, 0) is a mate won by red,
    // Row(2, 2, 0) a draw.
    return {{"id", id},
            {"result", result},
            {"winner", winner},
            {"viewCount", 4},
            {"finishTime", Testing::Test::StartSecond - 3600},
            {"players", JArray{Profile(21, "Red Ren"), Profile(22, "Black Bai")}},
            {"fen", ""},
            {"moveList", JArray::From(MateLine)}};
}

/// The record book and the replay against a server that the test scripts.
class RecordBookTest : public Testing::TableJourney {
protected:
    void SetUp() override {
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", MyID}, {"name", "Ann"}});
        // Gives the list of each of the four tabs an empty answer, so a test scripts only the
        // lists whose rows it needs.
        for (const char* action :
             {"Record.FetchList", "Record.FetchRecordList", "Record.FetchCollectList", "Desk.GetList"})
            server.Answer(action, JArray());
        // Comes after the scripting above, because the login goes to this server as the client
        // starts.
        Open({.options = {.server = server.Url()}, .language = "en"});
        WaitForMainMenu();
    }
    // A destructor's body runs before the members are destroyed, so the client quits while
    // `server` still exists.
    ~RecordBookTest() override { Quit(); }

    /// Returns once the client has taken in all that the server sent before, and answered it.
    void Settle() {
        // The round trip covers the messages only; the time that passes after it is for what the
        // screen does with them.
        RoundTrip(server);
        Advance(0.3);
    }

    // Ends with the wall's first list already loaded, so one Record.FetchList has been counted
    // when this returns.
    void OpenBook() {
        BookBoard::Show();
        WaitFor("wallTab");
        Settle();
    }

    /// Loads the tab again with these rows as the server's answer.
    void Reload(const QString& action, const JToken& rows) {
        // `action` must belong to the tab now open, since refresh asks again for that tab's list
        // only.
        server.Answer(action, rows);
        Click("refresh");
        Settle();
    }

    /// The cells under `item` that show a row now, top to bottom.
    static std::vector<PostInfoItem*> Cells(QQuickItem* list = BookBoard::Ins->List()) {
        // The default argument is evaluated at each call, so it reads the book's current list and
        // needs an open book. Pass another item to search elsewhere.
        std::vector<PostInfoItem*> shown;
        // A std::function rather than a plain lambda, because the body has to call itself by name.
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            // In Qt Quick isVisible also takes the ancestors into account, so a cell inside a
            // hidden parent is left out as well.
            if (auto* cell = qobject_cast<PostInfoItem*>(item); cell && cell->isVisible())
                shown.push_back(cell);
            for (QQuickItem* child : item->childItems())
                collect(child);
        };
        collect(list);
        // The order of child items need not match the screen, so the position in the scene
        // decides.
        std::ranges::sort(shown, {}, [](PostInfoItem* cell) { return cell->mapToScene({0, 0}).y(); });
        return shown;
    }
    static QString TextOf(PostInfoItem* cell, const char* part) {
        // The label is reached through the cell's property of that name. A missing property gives
        // a null pointer and reads as "(hidden)", while a visible label without text gives "", so
        // the two outcomes stay distinct.
        auto* label = cell->property(part).value<Toolkit::Label*>();
        return label && label->isVisible() ? label->Text() : QString("(hidden)");
    }
    static QStringList Names(PostInfoItem* cell) {
        QStringList names;
        std::vector<UI::PlayerIconItem*> plates;
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            // Unlike in Cells, hidden plates are collected too. They keep their place in the
            // result, so a row with one player gives "Red Ren", "(empty)" instead of a shorter
            // list.
            if (auto* plate = qobject_cast<UI::PlayerIconItem*>(item))
                plates.push_back(plate);
            for (QQuickItem* child : item->childItems())
                collect(child);
        };
        collect(cell);
        // Left to right by scene position, which puts the first player of a row first.
        std::ranges::sort(plates, {}, [](UI::PlayerIconItem* plate) {
            return plate->mapToScene({0, 0}).x();
        });
        for (UI::PlayerIconItem* plate : plates)
            names << (plate->isVisible() && plate->PlayerInfo ? plate->PlayerInfo->Name : "(empty)");
        return names;
    }
    static QString Status() {
        // An empty result means that the status is hidden, or shown without text.
        const auto* status = BookBoard::Ins->loading;
        return status->isVisible() ? status->Text->Text() : QString();
    }

    Testing::ScriptedServer server;
};

TEST_F(RecordBookTest, ARecordRowTellsHowTheGameEndedInTheWinnersColour) {
    const QString red = Text(LString::POST_INFO_ITEM_UPDATE_VIEW_1);
    const QString black = Text(LString::POST_INFO_ITEM_UPDATE_VIEW_2);
    const QString mate = Text(LString::POST_INFO_ITEM_UPDATE_VIEW_3);
    const QString draw = Text(LString::POST_INFO_ITEM_UPDATE_VIEW_4);
    const QString time = Text(LString::POST_INFO_ITEM_UPDATE_VIEW_5);
    const QString gaveUp = Text(LString::POST_INFO_ITEM_UPDATE_VIEW_6);
    const QColor redInk = PostInfoItem::RedWinColor;
    const QColor blackInk(Qt::black);
    // Both inputs are tokens rather than ints, so that strings, null and missing members can be
    // tried. The text and the ink are chosen separately: {3, 0} is a loss on time won by red, so
    // the text names black while the ink is red's.
    struct Case {
        JToken result;
        JToken winner;
        QString text;
        QColor colour;
    };
    // A mate names the winner; a loss on time, a resignation and leaving name the loser.
    const std::vector<Case> cases{
        {1, 0, red + mate, redInk},
        {1, 1, black + mate, blackInk},
        {2, 0, draw, PostInfoItem::DrawColor},
        {2, 1, draw, PostInfoItem::DrawColor},
        {2, -1, draw, PostInfoItem::DrawColor},
        {3, 0, black + time, redInk},
        {3, 1, red + time, blackInk},
        {4, 1, red + gaveUp, blackInk},
        {5, 0, black + gaveUp, redInk},
        // What the server should not send: a missing winner is red's, an unknown ending is no text.
        {3, JToken(), black + time, redInk},
        {1, "x", red + mate, redInk},
        {9, 1, "", blackInk},
        {"x", 0, "", redInk},
        {JToken(nullptr), 1, "", blackInk},
    };
    OpenBook();
    for (const Case& c : cases) {
        // The zeros are placeholders; both members are replaced or removed below.
        JObject row = Row(1, 0, 0);
        row["result"] = c.result;
        // A default token as winner takes the member out of the row, whereas the result is put in
        // as given, null included.
        if (c.winner.IsNone())
            row.Remove("winner");
        else
            row["winner"] = c.winner;
        SCOPED_TRACE(row.ToString().toStdString());
        Reload("Record.FetchList", JArray{row});
        const std::vector<PostInfoItem*> cells = Cells();
        // Stops the test here on a wrong count, because the checks below index the first cell.
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(TextOf(cells[0], "resultText"), c.text);
        // The ink follows the winner even when there is no text: result 9 with winner 1 shows ""
        // in black.
        EXPECT_EQ(cells[0]->property("resultColor").value<QColor>(), c.colour);
        EXPECT_EQ(cells[0]->mode, PostInfoItem::RecordRow);
    }
}

TEST_F(RecordBookTest, RowsWithMembersMissingOrOfAnotherKindShowWhatTheyCan) {
    // Taken from the client, which has it from the scripted login.
    const QString me = Client::Ins->Player->Me.Name;
    const QString watched = Text(LString::POST_INFO_ITEM_UPDATE_VIEW);
    // Three days before the start second against one hour for the finish below, so the two ages
    // give different texts and show which member the cell used.
    const qint64 posted = StartSecond - 86400 * 3;
    const qint64 finished = StartSecond - 3600;
    struct Case {
        QString key;
        JToken value;
        QString views;
        QString time;
        QStringList names;
    };
    const QString finishedAgo = UI::TimeUtil::TimeSpan(finished);
    const QStringList both{"Red Ren", "Black Bai"};
    const std::vector<Case> cases{
        {"", {}, watched + "4", finishedAgo, both},
        // Posted to the wall, a game shows its age there.
        {"postTime", posted, watched + "4", UI::TimeUtil::TimeSpan(posted), both},
        {"postTime", "x", watched + "4", finishedAgo, both},
        {"viewCount", JToken(), watched + "0", finishedAgo, both},
        {"viewCount", "many", watched + "0", finishedAgo, both},
        {"finishTime", JToken(), watched + "4", UI::TimeUtil::TimeSpan(0), both},
        // A null player is the signed-in one; what is no player leaves its place empty.
        {"players", JArray{nullptr, Profile(22, "Black Bai")}, watched + "4", finishedAgo, {me, "Black Bai"}},
        {"players", JArray{Profile(21, "Red Ren")}, watched + "4", finishedAgo, {"Red Ren", "(empty)"}},
        {"players", JArray{5, "x"}, watched + "4", finishedAgo, {"(empty)", "(empty)"}},
        {"players", "x", watched + "4", finishedAgo, {"(empty)", "(empty)"}},
        {"players", JToken(), watched + "4", finishedAgo, {"(empty)", "(empty)"}},
    };
    OpenBook();
    for (const Case& c : cases) {
        JObject row = Row(1, 1, 0);
        // Three kinds of case: an empty key leaves the row as it is, a key with a default token
        // removes that member, and any other value overwrites it. So "viewCount" with JToken()
        // sends no count at all, and the cell shows 0.
        if (c.value.IsNone() && !c.key.isEmpty())
            row.Remove(c.key);
        else if (!c.key.isEmpty())
            row[c.key] = c.value;
        SCOPED_TRACE(row.ToString().toStdString());
        Reload("Record.FetchList", JArray{row});
        const std::vector<PostInfoItem*> cells = Cells();
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(TextOf(cells[0], "viewText"), c.views);
        EXPECT_EQ(TextOf(cells[0], "timeText"), c.time);
        EXPECT_EQ(Names(cells[0]), c.names);
        // The number of moves belongs to live desks, so a stored game hides that label whatever
        // its row holds.
        EXPECT_EQ(TextOf(cells[0], "turnText"), "(hidden)");
    }
    // What is no object is no row.
    Reload("Record.FetchList", JArray{1, "x", JArray(), Row(2, 2, 0), nullptr});
    // Five entries were sent, and only Row(2, 2, 0) is an object.
    ASSERT_EQ(BookBoard::Ins->List()->Count(), 1);
}

TEST_F(RecordBookTest, ALiveDeskShowsItsWatchersMovesAndMinutesRoundedUp) {
    struct Case {
        // Seconds as the server sends them. 61 gives 2 minutes and 60 gives 1. The largest int
        // gives 35791395, a result that adding 59 in 32 bits before dividing by 60 would miss
        // through overflow. Negative, missing and non-numeric times give 0.
        JToken playTime;
        int minutes;
    };
    OpenBook();
    Click("liveTab");
    Settle();
    for (const Case& c : std::vector<Case>{
             {61, 2}, {60, 1}, {1, 1}, {0, 0}, {-5, 0}, {2147483647, 35791395}, {"x", 0}, {JToken(), 0}}) {
        JObject desk{{"id", 5},
                     {"mode", int(OnlineGameMode::Normal10)},
                     {"watcher", 3},
                     {"steps", 12},
                     {"players", JArray{Profile(21, "Red Ren"), Profile(22, "Black Bai")}}};
        // The desk is built without the member, so a default token simply leaves it out.
        if (!c.playTime.IsNone())
            desk["playTime"] = c.playTime;
        SCOPED_TRACE(desk.ToString().toStdString());
        Reload("Desk.GetList", JArray{desk});
        const std::vector<PostInfoItem*> cells = Cells();
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(TextOf(cells[0], "timeText"),
                  LocalizedUtil::t(LString::WATCH_LIST_ITEM_SET_DATA_2, c.minutes));
        EXPECT_EQ(TextOf(cells[0], "viewText"), LocalizedUtil::t(LString::WATCH_LIST_ITEM_SET_DATA, 3));
        EXPECT_EQ(TextOf(cells[0], "turnText"), LocalizedUtil::t(LString::WATCH_LIST_ITEM_SET_DATA_1, 12));
        // A running game has no result yet, so the label that a stored game fills is hidden here.
        EXPECT_EQ(TextOf(cells[0], "resultText"), "(hidden)");
        EXPECT_EQ(cells[0]->modeFilter, int(OnlineGameMode::Normal10));
        EXPECT_EQ(cells[0]->mode, PostInfoItem::DeskRow);
    }
    // A live desk is asked to be watched; one that the server does not let in opens nothing.
    server.Refuse("Desk.EnterWatch", "The desk is gone");
    AllowLoggedError("The desk is gone");
    // The cell still shows desk 5 from the last pass of the loop, which is why the request below
    // carries that id.
    Cells()[0]->OnClick();
    Settle();
    // Comparing the whole parameter object as text also catches a member too many, not just a
    // wrong id.
    EXPECT_EQ(server.Frames("Desk.EnterWatch").back()["P"].ToString(), JObject({{"deskid", 5}}).ToString());
    EXPECT_FALSE(UI::WatchBoard::Ins);
    // A recycled cell keeps nothing of the desk it showed before.
    Click("wallTab");
    Settle();
    // A draw is a fitting probe: the result label, hidden for a desk, must come back, and the move
    // label must go.
    Reload("Record.FetchList", JArray{Row(9, 2, 0)});
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_EQ(Cells()[0]->mode, PostInfoItem::RecordRow);
    EXPECT_EQ(TextOf(Cells()[0], "turnText"), "(hidden)");
    EXPECT_EQ(TextOf(Cells()[0], "resultText"), Text(LString::POST_INFO_ITEM_UPDATE_VIEW_4));
}

TEST_F(RecordBookTest, EachTabAsksForItsOwnListAndAFailedListKeepsWhatWasShown) {
    OpenBook();
    // Opening the book asks for the wall once, without any click on a tab.
    EXPECT_EQ(server.Count("Record.FetchList"), 1);
    EXPECT_EQ(server.Frames("Record.FetchList").back()["P"].ToString(),
              JObject({{"type", 1}, {"sort", 1}}).ToString());
    // An empty answer says so.
    EXPECT_EQ(Status(), Text(LString::BOOK_BOARD_REFRESH_LIST_1));

    struct Tab {
        QString button;
        QString action;
    };
    // The book opens on the wall, so with wallTab last each click here moves to a different tab.
    for (const Tab& tab : std::vector<Tab>{{"mineTab", "Record.FetchRecordList"},
                                           {"collectedTab", "Record.FetchCollectList"},
                                           {"wallTab", "Record.FetchList"}}) {
        SCOPED_TRACE(tab.action.toStdString());
        server.Answer(tab.action, JArray{Row(3, 1, 0), Row(4, 2, 0)});
        Click(tab.button);
        Settle();
        EXPECT_EQ(BookBoard::Ins->List()->Count(), 2);
        // With rows in the list, the status that reported the empty answer is gone.
        EXPECT_EQ(Status(), "");
        // A refusal leaves the rows.
        server.Refuse(tab.action, "Busy");
        Click("refresh");
        Settle();
        // The two rows are those of the earlier answer, as the refusal brought none.
        EXPECT_EQ(BookBoard::Ins->List()->Count(), 2);
        EXPECT_EQ(Cells().size(), 2u);
        EXPECT_EQ(Status(), "");
    }
    // An empty list that fails says that it failed, and the live desks likewise.
    server.Answer("Record.FetchRecordList", JArray());
    // Loads the empty list first, to clear the two rows from the loop above. With those rows still
    // there the refusal would leave the status hidden, as checked in the loop.
    Click("mineTab");
    Settle();
    server.Refuse("Record.FetchRecordList", "Busy");
    Click("refresh");
    Settle();
    EXPECT_EQ(Status(), Text(LString::BOOK_BOARD_REFRESH_LIST));
    server.Refuse("Desk.GetList", "Busy");
    // No desk has been listed in this test, so the refusal meets an empty list without further
    // preparation.
    Click("liveTab");
    Settle();
    EXPECT_EQ(Status(), Text(LString::BOOK_BOARD_REFRESH_LIST));
    server.Answer("Desk.GetList", JArray());
    Click("refresh");
    Settle();
    // An empty list that did arrive has its own text, different from the failure's, and the live
    // tab's differs from the wall's.
    EXPECT_EQ(Status(), Text(LString::ONLINE_SELECT_BOARD_REFRESH_WATCH_LIST));

    // Shown again, the book starts on the wall and loads it.
    UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
    Advance(0.3);
    // Counted afresh because the loop above has already asked for the wall several times.
    const int walls = server.Count("Record.FetchList");
    OpenBook();
    EXPECT_EQ(server.Count("Record.FetchList"), walls + 1);
    // The book was left on the live tab, so this shows that opening it resets the tab.
    EXPECT_EQ(BookBoard::Ins->curIndex, BookBoard::Wall);
    UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
    Advance(0.3);
    // The same reset has to happen when the book is opened from the menu rather than by a direct
    // Show, hence one more request.
    Choose("book");
    WaitFor("wallTab");
    Settle();
    EXPECT_EQ(server.Count("Record.FetchList"), walls + 2);
}

TEST_F(RecordBookTest, WithoutWatchingTheLiveTabIsHidden) {
    // Switched off before the book opens, so the book is shown for the first time without
    // watching.
    Client::Ins->Config->WatchModeEnable = false;
    OpenBook();
    EXPECT_FALSE(Sees("liveTab"));
    // Shows that the book's tabs are there at all, so the check above cannot pass merely because
    // nothing is on screen.
    EXPECT_TRUE(Sees("mineTab"));
}

TEST_F(RecordBookTest, ARecordOpensAsAReplayUnlessATableIsOpen) {
    server.Answer("Record.FetchList", JArray{Row(31, 1, 0)});
    OpenBook();
    // A detail without "collect" opens nothing.
    server.Answer("Record.ViewRecord", JObject{{"fen", ""}, {"moveList", JArray::From(MateLine)}});
    Click(Cells().at(0));
    Settle();
    ExpectLoggedError("has no \"collect\"");
    EXPECT_FALSE(GameBoard::Ins);
    // The request was sent with the row's id all the same; it is the answer that keeps the table
    // closed.
    EXPECT_EQ(server.Frames("Record.ViewRecord").back()["P"].ToString(), JObject({{"id", 31}}).ToString());

    server.Answer("Record.ViewRecord",
                  JObject{{"fen", ""}, {"moveList", JArray::From(MateLine)}, {"collect", true}});
    Click(Cells().at(0));
    Settle();
    WaitFor("GameBoard");
    ASSERT_TRUE(GameBoard::Ins);
    EXPECT_EQ(GameBoard::Ins->gameInfo->Mode, GameMode::ViewRecord);
    // The detail answer carries no id and no players. The 31 and the names checked below come from
    // the row that was clicked.
    EXPECT_EQ(GameBoard::Ins->gameInfo->Record->RecordID, 31);
    EXPECT_EQ(GameBoard::Ins->gameInfo->Collect, std::optional(true));
    // The row's first player, red, sits at the bottom and the second at the top.
    EXPECT_EQ(GameBoard::Ins->playerInfoItemBottom->PlayerInfo->Name, "Red Ren");
    EXPECT_EQ(GameBoard::Ins->playerInfoItemTop->PlayerInfo->Name, "Black Bai");
    // The two buttons exclude each other: a collected record offers only to be taken out of the
    // collection.
    EXPECT_TRUE(Sees("unCollect"));
    EXPECT_FALSE(Sees("collect"));

    // The book below a table refuses to open another.
    BookBoard::Show();
    WaitFor("wallTab");
    Settle();
    // Taken just before the click. An unchanged count afterwards shows that the client refuses by
    // itself, without asking the server for the detail.
    const int asked = server.Count("Record.ViewRecord");
    Click(Cells().at(0));
    Settle();
    EXPECT_TRUE(Sees(Text(LString::POST_INFO_ITEM_ON_CLICK)));
    EXPECT_EQ(server.Count("Record.ViewRecord"), asked);
}

TEST_F(RecordBookTest, AReplayIsCollectedUncollectedAndPostedUnderItsRecord) {
    // The replay is built by hand, so no list or detail is needed from the server. The id set
    // below is what the collect, uncollect and share requests have to carry.
    auto record = std::make_shared<QiyoRecord>("", MateLine, GameResult::Mate, 0);
    record->RecordID = 44;
    GameClient::PlayerInfo other(Profile(22, "Black Bai"));
    // The false marks the record as not collected, so the table starts with the collect button.
    GameBoard::Show(GameInfo::ViewRecord(record, Client::Ins->Player->Me, other, false), std::nullopt,
                    std::nullopt);
    WaitFor("GameBoard");
    WaitForTurn();
    EXPECT_TRUE(Sees("collect"));
    EXPECT_FALSE(Sees("unCollect"));

    // A refusal changes nothing.
    server.Refuse("Record.Collect", "No");
    // The refused click comes first, while the record is still uncollected, so a change made
    // before the server agreed would show in the button and in the flag.
    Click("collect");
    Settle();
    EXPECT_TRUE(Sees("collect"));
    EXPECT_EQ(GameBoard::Ins->gameInfo->Collect, std::optional(false));

    server.Answer("Record.Collect");
    Click("collect");
    Settle();
    EXPECT_EQ(server.Frames("Record.Collect").back()["P"].ToString(), JObject({{"id", 44}}).ToString());
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_COLLECT_CLICK)));
    // Button and flag change together once the server has accepted.
    EXPECT_TRUE(Sees("unCollect"));
    EXPECT_FALSE(Sees("collect"));
    EXPECT_EQ(GameBoard::Ins->gameInfo->Collect, std::optional(true));

    server.Answer("Record.CancelCollect");
    Click("unCollect");
    Settle();
    EXPECT_EQ(server.Frames("Record.CancelCollect").back()["P"].ToString(), JObject({{"id", 44}}).ToString());
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_UN_COLLECT_CLICK)));
    EXPECT_TRUE(Sees("collect"));
    EXPECT_EQ(GameBoard::Ins->gameInfo->Collect, std::optional(false));

    server.Answer("Record.Share");
    Click("share");
    Settle();
    EXPECT_EQ(server.Frames("Record.Share").back()["P"].ToString(), JObject({{"id", 44}}).ToString());
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_RECORD_SHARE_CLICK)));

    // Leaving a replay asks nothing.
    Click("back");
    // A question before leaving would keep the board open, and this wait would not end.
    WaitUntil([] { return GameBoard::Ins == nullptr; });
}

TEST_F(RecordBookTest, TheHistoryDialogPutsTheViewedPlayerWhereARowLeavesThemOut) {
    JObject row = Row(51, 1, 1);
    // The null stands in the second place. In the record book it would mean the signed-in player;
    // here it has to become the player whose history is open.
    row["players"] = JArray{Profile(21, "Red Ren"), nullptr};
    server.Answer("Follow.FetchRecord", JArray{row});
    GameClient::FullPlayerInfo viewed(Profile(23, "Viewed Wu"));
    UI::HistoryDialog::Show(viewed);
    WaitFor("history");
    Settle();
    EXPECT_EQ(server.Frames("Follow.FetchRecord").back()["P"].ToString(), JObject({{"uid", 23}}).ToString());
    // The dialog's own item is passed because this test never opens the book that the default
    // argument reads.
    const std::vector<PostInfoItem*> cells = Cells(Get("history"));
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(Names(cells[0]), QStringList({"Red Ren", "Viewed Wu"}));
    EXPECT_TRUE(Sees(LocalizedUtil::t(LString::HISTORY_DIALOG_TITLE, "Viewed Wu")));
}

TEST_F(RecordBookTest, TheBookAndTheHistoryDialogReadWellInEachLanguageAndOrientation) {
    JArray records;
    for (int i = 0; i < 6; ++i) {
        // The six rows get results 1, 2, 3, 4, 5, 1 and winners 0, 1, 0, 1, 0, 1, so each known
        // ending is pictured and mate appears once for either side.
        JObject row = Row(60 + i, 1 + i % 5, i % 2);
        // The ages grow with the square of the place: 10, 40, 90, 160, 250 and 360 minutes, which
        // puts both minutes and hours in the pictures.
        row["postTime"] = StartSecond - 600 * (i + 1) * (i + 1);
        row["viewCount"] = 12 * i;
        records.Add(row);
    }
    JArray desks;
    // The play times are 59, 359 and 659 seconds, shown rounded up as 1, 6 and 11 minutes.
    for (int i = 0; i < 3; ++i)
        desks.Add(JObject{{"id", 70 + i},
                          {"mode", int(OnlineGameMode::Normal10)},
                          {"watcher", i},
                          {"steps", 20 + i},
                          {"playTime", 300 * i + 59},
                          {"players", JArray{Profile(21, "Red Ren"), Profile(22, "Black Bai")}}});
    struct Look {
        QString language;
        bool tv;
    };
    for (const Look& look : std::vector<Look>{{"en", false}, {"en", true}, {"vi", false}, {"zh", true}}) {
        SCOPED_TRACE((look.language + (look.tv ? " tv" : " upright")).toStdString());
        // Opens the client again for each look, as the language and the orientation are given at
        // the start.
        Open({.options = {.tv = look.tv, .server = server.Url()}, .language = look.language});
        WaitForMainMenu();
        // Scripted before the book is chosen from the menu, since opening it loads the wall at
        // once.
        server.Answer("Record.FetchList", records);
        server.Answer("Desk.GetList", desks);
        Choose("book");
        WaitFor("wallTab");
        Settle();
        Snapshot("records", "book-wall");
        Choose("liveTab");
        Settle();
        Snapshot("records", "book-live");
        server.Answer("Record.FetchCollectList", JArray());
        Choose("collectedTab");
        Settle();
        Snapshot("records", "book-empty");
        // This tab has loaded nothing since the client was opened, so the refusal leaves it empty
        // and the failure text is what gets pictured.
        server.Refuse("Record.FetchRecordList", "Busy");
        Choose("mineTab");
        Settle();
        Advance(2);
        Snapshot("records", "book-failed");

        // The dialog gets the same six rows as the wall, so both lists are pictured with the same
        // content.
        server.Answer("Follow.FetchRecord", records);
        UI::HistoryDialog::Show(GameClient::FullPlayerInfo(Profile(23, "Viewed Wu")));
        WaitFor("history");
        Settle();
        Snapshot("records", "history");
        // Leaves the dialog and the book behind before the next look opens the client again.
        UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
        Advance(0.5);
    }
}

} // namespace
