/*
 * Tests the endgame map, which shows a chapter's levels as points placed in the slots of stacked
 * groups. Most tests use a small QML map that Fixture writes and Open puts on the UI stack;
 * calling OnUIShowArgs on it shows another chapter on the same screen. The map takes the progress
 * from the player when it is shown, so SetProgress has to come before that. One test goes through
 * the real skins in both window shapes, and the last checks the scroll arithmetic without a
 * window.
 */
#include "app/AppTest.h"
#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "endgame/model/EndGameChapter.h"
#include "endgame/screens/EndGameChapterBoard.h"
#include "endgame/screens/EndGameMapBoard.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "social/model/PlayerModule.h"
#include "support/Items.h"

using namespace Game;
using GameClient::Client;
using UI::EndGameMapBoard;
using UI::EndGameMapBoard_BVQM;
using UI::EndGameMapPoint;

namespace {

/// A map of three groups, G_1 at the top with 2 slots, G_2 with 3 and G_3 at the bottom with 4; each group
/// is 1000 high and its slots stand 200 apart, the first lowest.
QByteArray Fixture(const QString& root, const QString& rootExtra, const QString& point,
                   const QString& extra) {
    QString groups;
    const int sizes[] = {2, 3, 4};
    // Slot s stands at 800 - 200 * s, so slot 0 is at 800 and slot 3 of the largest group at 200,
    // still inside its group.
    for (int g = 0; g < 3; ++g) {
        QString places;
        for (int s = 0; s < sizes[g]; ++s)
            places +=
                QString("Item { objectName: \"slot\"; y: %1; width: 100; height: 100 }\n").arg(800 - 200 * s);
        groups += QString("Item { objectName: \"G_%1\"; y: %2; width: 720; height: 1000\n%3}\n")
                      .arg(g + 1)
                      .arg(1000 * g)
                      .arg(places);
    }
    // The five texts go in through a single arg call, which replaces all markers at once and does
    // not look for markers inside the inserted texts. They are numbered by argument, not by place:
    // %5, the extra parts of the root, stands above %2. The content scales from its top left
    // corner, which keeps contentHeight equal to its scaled height.
    return QString(R"(import QtQuick
import Xiangqi
%1 {
    id: board
    %5
    mapView: view
    mapContent: content
    mapPoint: Component {
        %2 {
            anchors.fill: parent
            descLabel: name; flagSp: flag; button: press
            flag1: Assets.sprite("EndGameMap/flag1"); flag2: Assets.sprite("EndGameMap/flag2")
            %3
            ButtonBase { id: press; anchors.fill: parent }
            Label { id: name }
            ImageBase { id: flag; width: 10; height: 10 }
        }
    }
    Flickable {
        id: view
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height * content.scale
        Item { id: content; width: 720; height: 3000; transformOrigin: Item.TopLeft
%4        }
    }
})")
        .arg(root, point, extra, groups, rootExtra)
        .toUtf8();
}

// The levels have no moveList, which Create accepts; the map tests only need their number and
// chapter.
std::shared_ptr<EndGameChapter> Chapter(int index, int count) {
    JArray levels;
    for (int i = 0; i < count; ++i)
        levels.Add(JObject{{"FEN", "3k5/9/9/9/9/9/9/9/9/4K4 w"}});
    return EndGameChapter::Create(index, levels);
}

class EndGameMapTest : public Testing::AppTest {
protected:
    void SetUp() override { Start({.language = "en"}); }

    static void SetProgress(const QString& json) {
        Client::Ins->Player->UnlockedEndGame = JObject::OptParse(json);
    }

    /// The fixture map of the standard skin, showing that chapter.
    template <class Board = EndGameMapBoard>
    static Board& Open(std::shared_ptr<EndGameChapter> chapter, bool secondSkin = false) {
        // The second skin needs more parts than the first: backgrounds on the board and an avatar
        // on each point. A caller that asks for EndGameMapBoard_BVQM must therefore pass true as
        // well, because the other source has a plain EndGameMapBoard as its root.
        const QByteArray source =
            secondSkin
                ? Fixture("EndGameMapBoard_BVQM",
                          "mapBG: bg; mapBgTop: bg; mapBgBottom: bg; title: caption\n"
                          "ImageBase { id: bg }\nLabel { id: caption }",
                          "EndGameMapPoint_BVQM",
                          "avater: avatar\nImageBase { id: avatar; objectName: \"avatar\" }")
                : Fixture("EndGameMapBoard", "title: caption\nLabel { id: caption }", "EndGameMapPoint", "");
        // The QML text is handed over together with its address, so no such file has to exist. The
        // arguments are those of EndGameMapBoard for both skins.
        UI::ModMenu::Ins->UIStack::Cover({{QUrl("qrc:/MapFixture.qml"), source}},
                                         Lumo::Args<EndGameMapBoard>(std::move(chapter), QString("Title")));
        Step();
        Board* board = Testing::WindowTest::Get<Board>("board");
        return *board;
    }

    /// Where each point stands: its group's name and its slot's place in the group, by level.
    static QStringList Places(const EndGameMapBoard& board) {
        QStringList places;
        for (const EndGameMapPoint* point : board.list) {
            // A point is a child of its slot and the slot a child of its group. G_3:0=1 thus reads
            // as level 1 in the lowest slot of the group G_3.
            QQuickItem* slot = point->parentItem();
            QQuickItem* group = slot->parentItem();
            places += QString("%1:%2=%3")
                          .arg(group->objectName())
                          .arg(EndGameMapBoard::Slots(group).indexOf(slot))
                          .arg(point->level->Index);
        }
        return places;
    }
    static QQuickItem* View(const EndGameMapBoard& board) { return board.MapView(); }
};

TEST_F(EndGameMapTest, LevelsFillTheLastGroupFirstAndLeaveSlotsBeyondTheChapterEmpty) {
    SetProgress(R"({"2":3})");
    EndGameMapBoard& board = Open(Chapter(2, 9));
    // The four slots of G_3 take levels 1 to 4, the three of G_2 take 5 to 7 and the two of G_1
    // take 8 and 9, so the path climbs from the bottom of the map.
    EXPECT_EQ(Places(board), QStringList({"G_3:0=1", "G_3:1=2", "G_3:2=3", "G_3:3=4", "G_2:0=5", "G_2:1=6",
                                          "G_2:2=7", "G_1:0=8", "G_1:1=9"}));

    // Fewer levels than slots: the rest stay empty. The same screen, shown again, binds the points anew.
    board.OnUIShowArgs(Chapter(3, 5), "Title");
    EXPECT_EQ(Places(board), QStringList({"G_3:0=1", "G_3:1=2", "G_3:2=3", "G_3:3=4", "G_2:0=5"}));
    // The nine levels shown before left points in the top group. They may stay there as children
    // of their slots, but must be hidden and no longer be in the list.
    for (QQuickItem* slot : EndGameMapBoard::Slots(board.Groups().front()))
        for (QQuickItem* point : slot->childItems())
            EXPECT_FALSE(point->isVisible());
    EXPECT_EQ(board.list.front()->level->ChapterIndex, 3);

    // More levels than slots: no point for the rest, and the current level beyond them is the last point.
    SetProgress(R"({"4":12})");
    board.OnUIShowArgs(Chapter(4, 12), "Title");
    // The map has 4 + 3 + 2 = 9 slots, so levels 10 to 12 get no point.
    ASSERT_EQ(board.list.size(), 9u);
    EXPECT_EQ(board.list.back()->level->Index, 9);
    EXPECT_EQ(board.list.back()->level->ChapterIndex, 4);
    // Points hidden for the chapter of five levels must be made visible again when they are
    // reused.
    for (EndGameMapPoint* point : board.list)
        EXPECT_TRUE(point->isVisible());

    // Back to a short chapter and on to a long one: points are made for slots that had none.
    board.OnUIShowArgs(Chapter(5, 2), "Title");
    board.OnUIShowArgs(Chapter(5, 9), "Title");
    EXPECT_EQ(board.list.size(), 9u);
}

TEST_F(EndGameMapTest, PointsShowTheProgressAndTheMapScrollsToTheCurrentLevel) {
    // Here playable is the highest level whose button is enabled, and current the level the map
    // scrolls to. Both stop at 9, the last point, but a locked chapter has 0 playable levels and
    // still scrolls to level 1.
    const struct {
        const char* progress;
        int playable, current;
    } cases[] = {
        {R"({"2":4})", 4, 4},
        // All cleared: every point is, and the map goes to the last.
        {R"({"2":10})", 9, 9},
        {R"({"2":91})", 9, 9},
        {R"({"2":0})", 0, 1},
    };
    EndGameMapBoard& board = Open(Chapter(2, 9));
    for (const auto& [progress, playable, current] : cases) {
        SetProgress(progress);
        // The board stays open through all cases; showing the chapter again is what makes it take
        // up the new progress.
        board.OnUIShowArgs(Chapter(2, 9), "Title");
        for (EndGameMapPoint* point : board.list) {
            const int index = point->level->Index;
            EXPECT_EQ(point->Button()->isEnabled(), index <= playable) << progress << " level " << index;
        }
        // The view's bottom is at the bottom of the current level's group, unless that leaves it out.
        EndGameMapPoint* target = board.list[current - 1];
        QQuickItem* group = target->parentItem()->parentItem();
        // The expected place comes from the board's own ViewTargetFor, so this checks which group
        // and slot are chosen, not the formula itself.
        const double expected = board.ViewTargetFor(group, target->parentItem(), 0);
        EXPECT_DOUBLE_EQ(board.targetY, expected) << progress;
        // No frame is stepped after showing the chapter, so the view has to be in place at once.
        EXPECT_DOUBLE_EQ(View(board)->property("contentY").toDouble(), expected) << progress;
    }

    // Chapter 1 stored as 0 is at its first level, which can be played.
    SetProgress(R"({"1":0})");
    board.OnUIShowArgs(Chapter(1, 9), "Title");
    EXPECT_TRUE(board.list.front()->Button()->isEnabled());
    // The 0 is raised to level 1 and no further, so the second level stays closed.
    EXPECT_FALSE(board.list[1]->Button()->isEnabled());
}

TEST_F(EndGameMapTest, OnTheSecondSkinOnlyTheCurrentLevelCarriesTheAvatar) {
    SetProgress(R"({"2":3})");
    auto& board = Open<EndGameMapBoard_BVQM>(Chapter(2, 9), true);
    for (EndGameMapPoint* point : board.list) {
        // The avatar is found by the objectName that Open gives it in the source of the second
        // skin. It is a separate image in each point, so it has to be hidden on all but one.
        auto* avatar = point->findChild<Toolkit::Image*>("avatar");
        ASSERT_TRUE(avatar);
        EXPECT_EQ(avatar->isVisible(), point->level->Index == 3) << point->level->Index;
        EXPECT_EQ(point->Button()->isEnabled(), point->level->Index <= 3);
    }
    EXPECT_EQ(Testing::WindowTest::Get<Toolkit::Label>("caption")->Text(), "Title");
}

TEST_F(EndGameMapTest, TheChapterListAndBothSkinsOfTheMapFitUprightAndOnTheirSide) {
    // Level 14 lies well inside the chapter, so its being in view later shows that the map has
    // scrolled to the right part.
    SetProgress(R"({"2":14,"3":91})");
    // Opened from the main menu, which would otherwise come up over the list once the login is through.
    WaitForLogin();
    Testing::WindowTest::WaitUntil([] { return UI::MainBoard::InMainBoard; });
    for (const QSize size : {Testing::Upright, Testing::OnItsSide}) {
        Resize(size);
        const QString shape = size == Testing::Upright ? "upright" : "sideways";
        // The list opens once the server has told today's puzzle.
        UI::EndGameChapterBoard::Show();
        // The list must exist and the wait tip be gone, or the picture would show the screen still
        // waiting for the reply.
        Testing::WindowTest::WaitUntil(
            [] { return UI::EndGameChapterBoard::Group && !UI::WaitTip::Ins->isVisible(); });
        Testing::WindowTest::WaitFor("dailyEnter");
        Advance(0.5);
        Picture("endgame-screens/chapters-" + shape);
        for (const QString skin : {"EndGameMapBoard", "EndGameMapBoard_BVQM"}) {
            // This uses the skin's real QML and the chapter from the files, unlike the fixture
            // tests.
            UI::ModMenu::Ins->Cover(
                {"UI/" + skin}, Lumo::Args<EndGameMapBoard>(EndGameChapter::Load(2), QString("竹林试剑")));
            Advance(0.5);
            Picture("endgame-screens/" + skin + "-" + shape);
            // The search starts at the view, which can be found by name, and climbs to the board
            // around it. If there is none, the loop ends at null and the assertion below reports
            // it.
            QQuickItem* found = Testing::WindowTest::Get("mapView");
            while (found && !qobject_cast<EndGameMapBoard*>(found))
                found = found->parentItem();
            auto* board = qobject_cast<EndGameMapBoard*>(found);
            ASSERT_TRUE(board);
            EXPECT_EQ(board->list.size(), 90u);
            // The current level is in view.
            const QRectF view = Testing::SceneRect(board->MapView());
            // The entry 13 is level 14, the current one. Its whole button has to lie inside the
            // view, not just a part of it.
            EXPECT_TRUE(view.contains(Testing::SceneRect(board->list[13]->Button()))) << skin.toStdString();
            // The map is closed before the next skin opens, so that only one map is on the stack
            // when mapView is looked up.
            UI::ModMenu::Ins->Back(true);
            Advance(0.5);
        }
        UI::ModMenu::Ins->Back(true);
        // Without this wait the next window shape could find the old list still set and take it
        // for the new one.
        Testing::WindowTest::WaitUntil([] { return !UI::EndGameChapterBoard::Group; });
        Advance(0.5);
    }
}

TEST(EndGameMapScrollTest, TheHigherSlotsOfAGroupAreBroughtDownOnAWideScreen) {
    const struct {
        double scale;
        const char* group;
        int slot;
        double offset;
    } cases[] = {
        {1.8, "Stage_8", 5, 2.0}, {1.8, "Stage_6", 5, 1.0}, {1.8, "Stage_8", 2, 0},
        {1.8, "Stage_6", 2, 0},   {1.8, "Stage_8", 3, 0},   {1.8, "Stage_6", 3, 0.6},
        {1.8, "Stage_8", 4, 1.6}, {1.5, "Stage_8", 5, 0.5}, {1.5, "Stage_8", 4, 0},
        {1.0, "Stage_8", 7, 0},   {1.2, "Stage", 5, 0.5},
    };
    for (const auto& [scale, group, slot, offset] : cases)
        EXPECT_NEAR(EndGameMapBoard::ScrollOffset(scale, group, slot), offset, 1e-9)
            << scale << " " << group << " " << slot;

    // The remote's focus goes further for a long group.
    EXPECT_NEAR(EndGameMapBoard::FocusOffset("Stage_8", 3), 0.9, 1e-9);
    // The offset grows faster than the slot number: in Stage_8 it goes from 0.9 at slot 3 to 1.6
    // at slot 4, which is 0.3 and then 0.4 for each slot.
    EXPECT_NEAR(EndGameMapBoard::FocusOffset("Stage_8", 4), 1.6, 1e-9);
    EXPECT_NEAR(EndGameMapBoard::FocusOffset("Stage_6", 4), 1.2, 1e-9);
    EXPECT_NEAR(EndGameMapBoard::FocusOffset("Stage_6", 5), 1.75, 1e-9);

    EXPECT_EQ(EndGameMapBoard::GroupNumber("Stage_12"), 12);
    // The number is read after the underscore; a name without one gives 0.
    EXPECT_EQ(EndGameMapBoard::GroupNumber("Stage12"), 0);
    // Chapters above 5 use the map of the chapter five before. The 5 is taken off only once, so
    // chapter 11 gives map 6 and not 1.
    const int maps[][2] = {{1, 1}, {5, 5}, {6, 1}, {7, 2}, {11, 6}};
    for (const auto& [chapter, map] : maps)
        EXPECT_EQ(EndGameMapBoard_BVQM::MapNumber(chapter), map);
}

} // namespace
