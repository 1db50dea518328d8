/*
 * Checks the leaderboard dialog by scripting the server's answers to User.FetchRankList and
 * reading back what the row cells display. A test sets an answer first, then opens the dialog or
 * chooses a tab, which sends the request, and settles before it looks at the cells. Row and Board
 * build the answers, and ShownBy turns a cell into plain values to compare. RankDialog::Type is
 * static state shared by the dialog and its cells: it selects the score a row shows, so tests that
 * fill a row by hand set it first.
 */
#include "online/screens/RankDialog.h"
#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "journeys/Journey.h"
#include "online/screens/RankIcon.h"
#include "support/ScriptedServer.h"
#include "toolkit/widgets/Image.h"

namespace {

using Testing::ScriptedServer;
using UI::RankDialog;
using UI::RankListItem;

constexpr int MyID = 7;

/// A leaderboard row; a score that is absent is left out of the row.
JObject Row(int index, const QString& name, std::optional<int> rScore, std::optional<int> nScore = 1000,
            int wins = 3, int losses = 1) {
    // For indexes from 0 up the avatar cycles through 1 to 6: row 5 gets id 105 and avatar 6, row
    // 6 gets id 106 and avatar 1.
    JObject row{{"index", index},          {"id", 100 + index}, {"name", name},
                {"avatar", 1 + index % 6}, {"sScore", 100},     {"win", wins},
                {"lose", losses},          {"draw", 0},         {"escape", 0}};
    // Presence is tested, not value, so a score of 0 would still be sent.
    if (rScore)
        row["rScore"] = *rScore;
    if (nScore)
        row["nScore"] = *nScore;
    return row;
}

JObject Board(const JObject& me, int rows) {
    const QStringList names{"Old Horse", "过河小卒", "Pháo Đầu", "The Patient Elephant of the Western Hills"};
    JArray list;
    // Scores fall with the place: row 1 has an rScore of 2363 and an nScore of 1779, row 50 has
    // 550 and 750.
    for (int i = 1; i <= rows; ++i)
        list.Add(Row(i, names[i % names.size()], 2400 - 37 * i, 1800 - 21 * i, 40 - i, i));
    return {{"me", me}, {"list", list}};
}

/// What a row's cell shows, by the names its template gives its parts.
struct Shown {
    // Empty when the label is hidden, so text left in a hidden label does not count as a place.
    QString place;
    bool crown;
    bool unranked;
    QString rate;
    QString score;
    bool tier;
};

template <class T>
T* Part(RankListItem* cell, const char* name) {
    // The name must be a property of the cell that holds a T; otherwise the result is null, and
    // ShownBy dereferences it unchecked.
    return cell->property(name).value<T*>();
}

Shown ShownBy(RankListItem* cell) {
    const auto* rank = Part<Toolkit::Label>(cell, "rankNumLabel");
    return {
        rank->isVisible() ? rank->Text() : QString(),     Part<Toolkit::Image>(cell, "crown")->isVisible(),
        Part<QQuickItem>(cell, "noRank")->isVisible(),    Part<Toolkit::Label>(cell, "rateLabel")->Text(),
        Part<Toolkit::Label>(cell, "scoreLabel")->Text(), Part<UI::RankIcon>(cell, "rankIcon")->isVisible()};
}

/// The leaderboards against a server that the test scripts, after a real login.
class RankDialogTest : public Testing::Journey {
protected:
    void Launch(const QString& language = "en", bool tv = false) {
        // The login answer has to be scripted before Begin starts a game that points at this
        // server.
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", MyID}, {"name", "Ann"}});
        Begin({.options = {.tv = tv, .server = server.Url()}, .language = language});
    }
    // Quits here because the body of this destructor runs while the server member still exists.
    ~RankDialogTest() override { Quit(); }

    /// Opens the dialog from the main menu and waits for its answer.
    void OpenFromMenu() {
        // Counted before the click, so that requests from an earlier opening cannot end the wait.
        const int asked = server.Count("User.FetchRankList");
        Choose("rankButton");
        WaitUntil([&] { return server.Count("User.FetchRankList") > asked; });
        Settle();
    }
    void Settle() {
        RoundTrip(server);
        Advance(0.5);
    }
    // The payload of the newest request; at least one must have been received.
    QString LastAsked() const { return server.Frames("User.FetchRankList").back()["P"].ToString(); }
    static RankListItem* Mine() { return Get<RankListItem>("myRow"); }
    /// The cells of the list from the top down, those that have a cell now.
    static std::vector<RankListItem*> Cells() {
        std::vector<RankListItem*> cells;
        for (RankListItem* cell : Toolkit::GetComponentsInChildren<RankListItem>(Get("list")))
            if (cell->isVisible())
                cells.push_back(cell);
        // Sorted by position on the scene, so that an index into the result means a place on the
        // screen whatever the order of the child items.
        std::ranges::sort(cells, {}, [](RankListItem* cell) { return cell->mapToScene({0, 0}).y(); });
        return cells;
    }

    ScriptedServer server;
};

TEST_F(RankDialogTest, EachTabAsksForItsKindAndEveryRowShowsItsPlaceRateAndFigure) {
    // The rows cover the cases of a cell: three crowned places, a plain fourth with no rScore and
    // no games, and a negative index, which counts as unranked. Three wins and one loss make the
    // 75% of the others.
    server.Answer(
        "User.FetchRankList",
        JObject{{"me", Row(0, "Ann", 880)},
                {"list", JArray{Row(1, "Gold", 2400), Row(2, "Silver", 2300), Row(3, "Bronze", 2200),
                                Row(4, "Fourth", std::nullopt, 900, 0, 0), Row(-2, "Nobody", 10)}}});
    Launch();
    OpenFromMenu();
    EXPECT_EQ(LastAsked(), R"({"type":1})") << "the first tab is the chess power's";
    EXPECT_EQ(RankDialog::Type, RankDialog::ChessPower);

    const std::vector<RankListItem*> cells = Cells();
    ASSERT_EQ(cells.size(), 5u);
    const Shown expected[] = {
        {"", true, false, "Win rate 75%", "2400", false}, {"", true, false, "Win rate 75%", "2300", false},
        {"", true, false, "Win rate 75%", "2200", false}, {"4", false, false, "Win rate 0%", "", false},
        {"", false, true, "Win rate 75%", "10", false},
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(cells[i]->Data().Name.toStdString());
        const Shown shown = ShownBy(cells[i]);
        EXPECT_EQ(shown.place, expected[i].place);
        EXPECT_EQ(shown.crown, expected[i].crown);
        EXPECT_EQ(shown.unranked, expected[i].unranked);
        EXPECT_EQ(shown.rate, expected[i].rate);
        EXPECT_EQ(shown.score, expected[i].score);
        EXPECT_EQ(shown.tier, expected[i].tier);
    }
    // Each of the first three has its own crown.
    const auto crownOf = [&](int i) { return Part<Toolkit::Image>(cells[i], "crown")->GetSprite(); };
    // Compares all three pairs, so the first and third crowns may not match either.
    EXPECT_FALSE(crownOf(0) == crownOf(1) || crownOf(1) == crownOf(2) || crownOf(0) == crownOf(2));
    // An index of 0 is unranked too, not only a negative one.
    EXPECT_TRUE(ShownBy(Mine()).unranked);
    EXPECT_EQ(ShownBy(Mine()).score, "880");

    Choose("scoreTab");
    Settle();
    EXPECT_EQ(LastAsked(), R"({"type":2})");
    // The scripted answer has not changed; the second tab reads nScore from it, which is 900 for
    // the fourth row and the default 1000 for the own row.
    EXPECT_EQ(ShownBy(Cells()[3]).score, "900");
    EXPECT_EQ(ShownBy(Mine()).score, "1000");

    // The season's board shares the cell: its rows show the tier, and a tab sets the kind back.
    RankDialog::Type = RankDialog::Season;
    // With the season's kind set, the cell shows sScore, which Row fixes at 100, and not the
    // rScore of 880.
    Mine()->SetRow(UI::RankItemData(Row(5, "Ann", 880)));
    EXPECT_TRUE(ShownBy(Mine()).tier);
    EXPECT_EQ(ShownBy(Mine()).score, "100");
    Choose("powerTab");
    Settle();
    EXPECT_EQ(RankDialog::Type, RankDialog::ChessPower);
    EXPECT_FALSE(ShownBy(Mine()).tier);
}

TEST_F(RankDialogTest, ARecycledRowKeepsNothingOfTheRowBefore) {
    server.Answer("User.FetchRankList", Board(Row(2, "Ann", 2326), 50));
    Launch();
    OpenFromMenu();
    // Without a crown shown here, its absence after the refill would prove nothing.
    ASSERT_TRUE(ShownBy(Cells().front()).crown);

    // The same cells are filled again with rows that have less in them.
    JArray bare;
    for (int i = 0; i < 50; ++i) {
        // The first three rows, crowned until now, become unranked with index 0; from the fourth
        // on, the index is the place again, so i = 3 gives 4.
        JObject row = Row(i < 3 ? 0 : i + 1, "Plain", std::nullopt, std::nullopt, 0, 0);
        // Row always writes sScore, so it has to be taken out by hand.
        row.Remove("sScore");
        bare.Add(row);
    }
    server.Answer("User.FetchRankList", JObject{{"me", bare[0]}, {"list", bare}});
    Choose("scoreTab");
    Settle();
    for (RankListItem* cell : Cells()) {
        const Shown shown = ShownBy(cell);
        SCOPED_TRACE(cell->Data().index);
        EXPECT_EQ(shown.crown, false);
        EXPECT_EQ(shown.place, cell->Data().index >= 1 ? QString::number(cell->Data().index) : QString());
        EXPECT_EQ(shown.unranked, cell->Data().index < 1);
        EXPECT_EQ(shown.score, "");
        EXPECT_EQ(shown.rate, "Win rate 0%");
    }

    // A season row without its score clears what the season row before it showed.
    RankDialog::Type = RankDialog::Season;
    Mine()->SetRow(UI::RankItemData(Row(1, "Ann", 880)));
    ASSERT_TRUE(ShownBy(Mine()).tier);
    // This row has index 6 and no sScore, so both the tier and the figure have to go.
    Mine()->SetRow(UI::RankItemData(bare[5].AsObject()));
    EXPECT_FALSE(ShownBy(Mine()).tier);
    EXPECT_EQ(ShownBy(Mine()).score, "");
}

TEST_F(RankDialogTest, AFailedOrMalformedAnswerLeavesTheListAsItWas) {
    server.Answer("User.FetchRankList", Board(Row(9, "Ann", 1990), 4));
    Launch();
    OpenFromMenu();
    ASSERT_EQ(Cells().size(), 4u);

    // Only the second row loses its index: one bad row must reject the whole answer, good first
    // row included.
    JObject noPlace = Board(Row(9, "Ann", 1990), 2);
    noPlace["list"].AsArray()[1].AsObject().Remove("index");
    // In turn: no own row, no list, an own row that is a number, a row without its place, a row
    // that is a number, and an array in place of the object.
    const JToken malformed[] = {
        JObject{{"list", JArray()}},
        JObject{{"me", Row(1, "Ann", 1)}},
        JObject{{"me", 3}, {"list", JArray()}},
        noPlace,
        JObject{{"me", Row(1, "Ann", 1)}, {"list", JArray{7}}},
        JArray(),
    };
    for (const JToken& reply : malformed) {
        SCOPED_TRACE(reply.ToString().toStdString());
        server.Answer("User.FetchRankList", reply);
        // Going to the other tab and back sends requests and leaves each round on the tab where it
        // began.
        Choose("scoreTab");
        Choose("powerTab");
        Settle();
        ExpectLoggedError("User.FetchRankList");
        EXPECT_EQ(Cells().size(), 4u);
        // The first board had four rows and an own place of 9; noPlace also says 9 but has two
        // rows, so the two checks together catch any part taken over.
        EXPECT_EQ(Mine()->Data().index, 9);
    }

    server.Refuse("User.FetchRankList", "Busy");
    Choose("scoreTab");
    Settle();
    EXPECT_TRUE(Sees(Text("RANK_DIALOG_REFRESH_1")));
    EXPECT_EQ(Cells().size(), 4u);

    // A well-formed empty list, unlike a refusal, does clear the cells and shows its own message.
    server.Answer("User.FetchRankList", JObject{{"me", Row(0, "Ann", 1990)}, {"list", JArray()}});
    Choose("powerTab");
    Settle();
    EXPECT_TRUE(Sees(Text("RANK_DIALOG_EMPTY")));
    EXPECT_TRUE(Cells().empty());
}

TEST_F(RankDialogTest, PicturesOfBothTabsWithTheOwnRowRankedAndNot) {
    for (const auto& [language, tv] : {std::pair("en", false), {"en", true}, {"zh", false}, {"vi", true}}) {
        // The own row agrees with row 17 of the board: 2400 - 37 * 17 = 1771. The answer must be
        // in place before the dialog opens.
        server.Answer("User.FetchRankList", Board(Row(17, "Ann", 1771), 50));
        Launch(language, tv);
        OpenFromMenu();
        Advance(2);
        Snapshot("ranks", "skill-ranked");
        server.Answer("User.FetchRankList", Board(Row(0, "Ann", 12, 40), 50));
        Choose("scoreTab");
        Settle();
        Snapshot("ranks", "score-unranked");
        Quit();
    }
}

} // namespace
