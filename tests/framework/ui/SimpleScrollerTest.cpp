/*
 * Builds a SimpleScroller from QML text in a test window, fills it with rows of numbers and checks
 * which cells show which rows. Usually BuildList makes the list with one sample cell; a test then
 * hands it data, moves it by drag, wheel or call, lets time run and reads the screen back through
 * Shown. The cells report through static members of NumberCell, so a test can see what happened in
 * cells that have since been reused. The last test covers the separate single-axis list with its
 * own kind of cell.
 */
#include "framework/ui/list/SimpleScroller.h"

#include "framework/json/JArray.h"
#include "framework/ui/list/single_axis/SimpleScroller.h"
#include "support/Items.h"
#include "support/WindowTest.h"
#include "toolkit/Component.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/widgets/Button.h"

#include <QTest>

#include <numeric>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Asks for something when it is filled and gets the answer a second later.
class NumberCell : public CellOf<int> {
    Q_OBJECT

public:
    // BuildList does not reset this one: constructor and destructor keep it in balance, so it
    // counts the cells that exist at the moment, the sample included.
    static inline int alive = 0;
    static inline int made = 0;
    static inline QList<int> answered;
    static inline QList<int> clicked;

    NumberCell() {
        ++alive;
        ++made;
    }
    ~NumberCell() override { --alive; }

    Q_INVOKABLE void OnClick() { clicked += Data(); }

private:
    void Fill(const int& number) override {
        setObjectName("row " + QString::number(number));
        // The number is captured by value and the call is bound to this cell. When the cell is
        // refilled or taken away within the second, the old answer must not arrive; the
        // late-answer test below measures that through this list.
        Toolkit::Delay(1, {this, [number] { answered += number; }});
    }
};

class IndexNote : public Toolkit::Component, public ISimpleCellView {
    Q_OBJECT

public:
    void UpdateCell(SimpleViewHolder* holder, const std::any&) override { index = holder->ItemIndex(); }

    // Starts at -1, which is no row, so a note that was not updated cannot pass for row 0.
    int index = -1;
};

class PlacedCell : public SingleAxis::SimpleCellView {
    Q_OBJECT

    void SetData(const std::any& data, int dataIndex, int) override {
        // Puts both the value and its position into the name, so the value 1050 in position 50 can
        // be looked up as "1050 at 50".
        setObjectName(Toolkit::Format("{0} at {1}", std::any_cast<int>(data), dataIndex));
    }
};

// These objects register the classes under the names that the QML texts below use, so they have to
// exist before a test builds its first text.
const Toolkit::QmlType<NumberCell> numberCell("NumberCell");
const Toolkit::QmlType<IndexNote> indexNote("IndexNote");
const Toolkit::QmlType<PlacedCell> placedCell("PlacedCell");

// Gives count consecutive numbers from first on: Numbers(7, 50) is 50 to 56.
QList<int> Numbers(int count, int first = 0) {
    QList<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

class SimpleScrollerTest : public Testing::WindowTest {
protected:
    /// Cells of 200 by 200, so that an upright window shows parts of seven rows.
    void BuildList(const QString& settings = {}) {
        // Reset before Build, because building the text already creates the sample cell and that
        // one has to be counted in made.
        NumberCell::made = 0;
        NumberCell::answered = NumberCell::clicked = {};
        list = qobject_cast<SimpleScroller*>(Build("SimpleScroller { spacing: 0; " + settings + R"(
            NumberCell {
                implicitWidth: 200; implicitHeight: 200
                IndexNote {}
                ButtonBase { anchors.fill: parent; handler: "OnClick" }
            }
        })"));
    }

    /// The rows that can be seen, in reading order.
    QList<int> Shown() const {
        // Rendering a frame first brings the layout up to date; the positions read below would
        // otherwise be those of an earlier state.
        Window().grabWindow();
        // The key is y before x, so the map sorts line by line and, within a line, from left to
        // right. That gives reading order for a column, a grid and a horizontal list alike.
        std::map<std::pair<qreal, qreal>, int> rows;
        for (NumberCell* cell : Toolkit::GetComponentsInChildren<NumberCell>(list)) {
            const QRectF place = Testing::SceneRect(cell);
            // Cells that merely touch the edge of the list do not intersect it and are left out,
            // as are pooled cells that are hidden.
            if (cell->isVisible() && place.intersects(Testing::SceneRect(list)))
                rows[{place.y(), place.x()}] = cell->Data();
        }
        QList<int> shown;
        for (const auto& [place, row] : rows)
            shown += row;
        return shown;
    }

    static void Drag(QPoint from, QPoint to) {
        QTest::mousePress(&Window(), Qt::LeftButton, {}, from, FrameMillis);
        // Moves in ten equal parts with a frame after each, so the list sees a continuous drag and
        // can derive a speed from it, not a single jump.
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(&Window(), from + (to - from) * i / 10, FrameMillis);
            Step();
        }
        QTest::mouseRelease(&Window(), Qt::LeftButton, {}, to, FrameMillis);
    }

    static void TurnWheelDown() {
        // An angle delta of -120 is one notch of a common wheel, turned towards the user. The
        // delta is vertical even when the list under test is horizontal.
        QWheelEvent wheel({300, 300}, {300, 300}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        wheel.setTimestamp(1000);
        QCoreApplication::sendEvent(&Window(), &wheel);
        Advance(1.5);
    }

    SimpleScroller* list = nullptr;
};

TEST_F(SimpleScrollerTest, TenThousandRowsKeepOnlyTheVisibleCellsAlive) {
    BuildList();
    list->SetDatas(Numbers(10000));
    EXPECT_EQ(Shown(), Numbers(7));

    // Each drag covers 1100 pixels, so five cover 5500, or 27 rows of 200. Asking for more than 15
    // below leaves room for the distance lost before a drag is recognised.
    for (int i = 0; i < 5; ++i)
        Drag({300, 1200}, {300, 100});
    list->StopMovement();
    const QList<int> dragged = Shown();
    EXPECT_GT(dragged.first(), 15);
    // The rows in view must follow one another without a gap or a repeat, whichever row the drags
    // ended on.
    EXPECT_EQ(dragged, Numbers(int(dragged.size()), dragged.first()));
    EXPECT_THAT(NumberCell::clicked, IsEmpty());
    EXPECT_LE(NumberCell::made, 1 + 9) << "the sample, and the cells in view or just leaving it";

    list->SmoothScrollTo(9999, 4);
    Advance(4.1);
    // The end of the list stops the scrolling: row 9999 sits at the bottom, and the seven rows in
    // view start at 9993.
    EXPECT_EQ(Shown(), Numbers(7, 9993));
    // At this speed Qt fills a new screenful before it pools the old one.
    EXPECT_LE(NumberCell::made, 1 + 2 * 8);

    // A cell that has been reused many times must pass on the number and the index of its present
    // row, not of an earlier one.
    Click("row 9998");
    EXPECT_THAT(NumberCell::clicked, ElementsAre(9998));
    EXPECT_EQ(Toolkit::GetComponent<IndexNote>(Get("row 9998"))->index, 9998);
}

TEST_F(SimpleScrollerTest, ALateAnswerReachesOnlyACellThatStillShowsItsRow) {
    BuildList();
    list->SetDatas(Numbers(100));
    list->ScrollTo(50);
    // Row 50 has now been filled twice, once by the scrolling and once here, yet its answer may
    // count only once.
    list->Refresh();
    Advance(1.1);
    EXPECT_THAT(NumberCell::answered, testing::IsSupersetOf(Numbers(7, 50)));
    // Rows 0 to 6 were filled first and asked as well, but their cells moved on. Row 49 is allowed
    // because the list may keep a neighbour just outside the view.
    EXPECT_THAT(NumberCell::answered, testing::Each(testing::Ge(49)));
    EXPECT_EQ(NumberCell::answered.count(50), 1);

    NumberCell::answered.clear();
    list->Refresh();
    list->SetDatas(QList{7});
    Advance(1.1);
    EXPECT_THAT(NumberCell::answered, ElementsAre(7));
}

TEST_F(SimpleScrollerTest, ClearingKeepsTheDataAndNewRowsStartAtTheTop) {
    BuildList();
    list->SetDatas(Numbers(100));
    list->ScrollTo(50);
    list->ClearActive();
    EXPECT_THAT(Shown(), IsEmpty());

    // Handing the list its own data back works only if ClearActive removed the cells but kept the
    // rows. The earlier position of row 50 must not survive.
    list->SetDatas(list->Data());
    EXPECT_EQ(Shown(), Numbers(7));

    list->SetDatas(QList<int>());
    // Row 3 does not exist in an empty list; the call must do nothing.
    list->ScrollTo(3);
    Step();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(NumberCell::alive, 1) << "only the hidden sample is left";
}

TEST_F(SimpleScrollerTest, ACellMayReplaceTheRowsWhileItIsClicked) {
    BuildList();
    list->SetDatas(Numbers(3));
    // The added callback replaces the rows while the click on row 1 is still being handled, so the
    // cell must not be destroyed or refilled under its own handler.
    Toolkit::GetComponentsInChildren<Toolkit::Button>(Get("row 1"))
        .at(0)
        ->onClick.Add({this, [this] {
                           list->SetDatas(QList{0, 2});
                       }});
    Click("row 1");
    EXPECT_THAT(Shown(), ElementsAre(0, 2));
    // OnClick records Data() at the moment it runs, so a 1 shows that it still saw its own row and
    // not one of the new rows 0 and 2.
    EXPECT_THAT(NumberCell::clicked, ElementsAre(1));
}

TEST_F(SimpleScrollerTest, AListCanBeFilledAndScrolledBeforeItHasASize) {
    auto* page = Build("Item { SimpleScroller { id: list; NumberCell { implicitHeight: 184 } } }");
    list = Toolkit::GetComponentsInChildren<SimpleScroller>(page).at(0);
    list->SetDatas(Numbers(100));
    // There is no height yet to turn row 99 into a position, so the request has to be kept until
    // FillParent gives the list its size.
    list->ScrollTo(99);
    Toolkit::FillParent(list);
    Step();
    EXPECT_EQ(Shown(), Numbers(7, 93));
}

TEST_F(SimpleScrollerTest, ARowOfTheWrongTypeIsReported) {
    BuildList();
    // The array holds JSON values and not int, which NumberCell cannot take. The mismatch is
    // expected in the log, not as an exception.
    list->SetDatas(Tessel::Data::Json::JArray{7});
    ExpectLoggedError("NumberCell cannot show a row of type");
}

TEST_F(SimpleScrollerTest, AGridKeepsItsRowsWhenTheWindowTurns) {
    BuildList("lanes: fittingLanes");
    list->SetDatas(Numbers(10000));
    EXPECT_EQ(Shown(), Numbers(3 * 7));
    // 600 divides by both 3 and 6, so row 600 begins a line in either orientation and can stay
    // first when the number of lanes changes.
    list->ScrollTo(600);

    Resize(Testing::OnItsSide);
    EXPECT_EQ(Shown(), Numbers(6 * 4, 600));
    Resize(Testing::Upright);
    EXPECT_EQ(Shown(), Numbers(3 * 7, 600));
}

TEST_F(SimpleScrollerTest, TheWheelScrollsAlongEitherAxis) {
    for (const bool horizontal : {false, true}) {
        BuildList();
        list->SetHorizontal(horizontal);
        list->SetDatas(Numbers(100));
        const QPointer second = Get("row 1");
        const QPointF before = Testing::SceneRect(second).topLeft();
        TurnWheelDown();
        const QPointF moved = before - Testing::SceneRect(Get("row 1")).topLeft();
        EXPECT_GT(horizontal ? moved.x() : moved.y(), 60);
        // The next round builds another list in the same window, and a second "row 1" would make
        // the lookup by name ambiguous.
        Toolkit::Destroy(list);
    }
}

TEST_F(SimpleScrollerTest, ALoopingListGoesOnPastBothEnds) {
    BuildList("horizontal: true; loopItems: true");
    list->SetDatas(Numbers(3));
    // Three rows of 200 do not fill the width, so row 0 is shown by two cells at once.
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 0));
    list->ScrollTo(2);
    EXPECT_THAT(Shown(), ElementsAre(2, 0, 1, 2));
}

TEST_F(SimpleScrollerTest, TheSingleAxisListReloadsAtAFractionOfItsLength) {
    auto* single = qobject_cast<SingleAxis::SimpleScroller*>(
        Build("SingleAxisScroller { spacing: 0; PlacedCell { implicitHeight: 128 } }"));
    single->SetDatas(Numbers(110, 1000), 0.5);
    // Row 50 starts at 50 * 128 = 6400. Half of the full length of 110 * 128 = 14080 would be
    // 7040, which is row 55, so the fraction refers to the range that can be scrolled: with a view
    // 1280 high that is 12800, and half of it is 6400.
    EXPECT_EQ(Testing::SceneRect(Get("1050 at 50")).top(), 0);
}

} // namespace

#include "SimpleScrollerTest.moc"
