/*
 * Checks how items rearrange themselves when the window turns, by building small QML screens,
 * resizing the window and comparing positions in the scene with numbers worked out by hand. The
 * expected coordinates rest on a window of 720 by 1280 upright and 1280 by 720 on its side. The
 * ids in the QML texts double as the names by which the tests look items up, so the two must
 * change together. A position is taken through PlaceOf(), which renders first, because a resize
 * alone leaves layouts pending.
 */
#include "framework/ui/ShellTest.h"
#include "framework/ui/fit/LayoutAdaptor.h"
#include "framework/ui/fit/RectTransformAdaptor.h"
#include "framework/ui/fit/SimplerScrollAdaptor.h"
#include "support/Items.h"

using namespace Tessel::UI;
using Tessel::Data::Json::JObject;
using Testing::OnItsSide;
using Testing::Upright;

namespace {

// Takes its datum as its object name, so a test can find a row of a scroller by the text it was
// filled with.
class NameCell : public CellOf<QString> {
    Q_OBJECT

    void Fill(const QString& name) override { setObjectName(name); }
};

// Constructed with the other globals, before a test body runs, so that QML texts can refer to
// NameCell.
const Toolkit::QmlType<NameCell> nameCell("NameCell");

class AdaptorTest : public Testing::ShellTest {
protected:
    AdaptorTest() { OpenShell(); }

    static QRectF PlaceOf(const QString& name) {
        // Rendering makes Qt Quick finish pending layout work; without it the rectangle could
        // still be that of the former size.
        Window().grabWindow();
        return Testing::SceneRect(Get(name));
    }
};

TEST_F(AdaptorTest, ARectangleFollowsTheOrientationAndItsParent) {
    CoverWith(R"(Item {
        id: bar
        RectTransformAdaptor {
            portraitConfig { anchorMin: "0,1"; anchorMax: "1,1"; pivot: "0.5,1"; sizeDelta: "-40,100" }
            landscapeConfig {
                isActive: false
                anchorMin: "1,0.5"; anchorMax: "1,0.5"; pivot: "1,0.5"; sizeDelta: "100,200"
                anchoredPosition: "-10,0,0"; localScale: "2,2,1"
            }
        }
    })");
    // Anchors count y downwards, so y = 1 is the bottom edge. The width is the parent's 720 plus a
    // delta of -40, centred from x = 20, and the pivot at the bottom puts the top at 1280 - 100 =
    // 1180.
    EXPECT_EQ(PlaceOf("bar"), QRectF(20, 1180, 680, 100));
    // Still taller than wide, so the portrait configuration stays in force and the width alone
    // follows the parent: 900 - 40 = 860.
    Resize({900, 1280});
    EXPECT_EQ(PlaceOf("bar"), QRectF(20, 1180, 860, 100));
    Resize(OnItsSide);
    // The pivot lies 10 left of the right edge, at (1270, 360). Scaling 100 by 200 twofold about
    // it gives 200 by 400, hence x = 1270 - 200 and y = 360 - 200.
    EXPECT_EQ(PlaceOf("bar"), QRectF(1070, 160, 200, 400));

    const RectTransformAdaptConfig captured(Get("bar"));
    // Applying a default configuration overwrites the item first, so the last check passes only if
    // the captured one restores what it needs.
    RectTransformAdaptConfig().ApplyTo(Get("bar"));
    captured.ApplyTo(Get("bar"));
    EXPECT_EQ(PlaceOf("bar"), QRectF(1070, 160, 200, 400));
}

TEST_F(AdaptorTest, AGridTakesItsCornerAxisAndConstraint) {
    CoverWith(R"(Grid {
        id: grid
        width: 400; height: 400
        Repeater { model: 5; Item { objectName: "cell" + index } }
        LayoutAdaptor {
            portraitConfig { padding: [10, 20, 30, 40]; cellSize: "100,50"; spacing: "4,6" }
            landscapeConfig { cellSize: "60,60"; constraint: 1; constraintCount: 1 }
        }
    }
    Item { LayoutAdaptor {} })");
    auto* adaptor = Toolkit::GetComponent<LayoutAdaptor>(Get("grid"));

    // `first` and `fourth` are the expected top left corners of cell0 and cell3.
    struct Case {
        int corner, axis, constraint;
        QPointF first, fourth;
    };
    // Padding reads left, right, top, bottom, and a step is 104 across or 56 down. In the first
    // case three cells fit into 400 - 10 - 20 = 370, so the fourth starts a new row at 30 + 56 =
    // 86. The middle two cases wrap after two cells. In the last, cells climb from the lower
    // right: 310 - 3 * 56 = 142.
    for (const auto& [corner, axis, constraint, first, fourth] : {Case{0, 0, 0, {10, 30}, {10, 86}},
                                                                  {1, 0, 1, {280, 30}, {176, 86}},
                                                                  {2, 1, 2, {10, 310}, {114, 254}},
                                                                  {3, 1, 0, {280, 310}, {280, 142}}}) {
        SCOPED_TRACE(corner);
        adaptor->PortraitConfig.Corner = corner;
        adaptor->PortraitConfig.Axis = axis;
        adaptor->PortraitConfig.Constraint = constraint;
        // Fields set from code take effect through this call, as no turn happens here to apply
        // them.
        adaptor->ApplyConfig();
        EXPECT_EQ(PlaceOf("cell0"), QRectF(first, QSizeF(100, 50)));
        EXPECT_EQ(PlaceOf("cell3").topLeft(), fourth);

        const LayoutAdaptorConfig captured(Get("grid"));
        EXPECT_EQ(captured.Corner, corner);
        EXPECT_EQ(captured.Padding, adaptor->PortraitConfig.Padding);
    }

    Resize(OnItsSide);
    // The landscape configuration allows one column without padding or spacing, so the fourth cell
    // lies at 3 * 60 = 180.
    EXPECT_EQ(PlaceOf("cell3"), QRectF(0, 180, 60, 60));
}

TEST_F(AdaptorTest, ConfigurationsReadAndWriteTheirJsonStrictly) {
    // The texts list their keys in the order in which ToJson() writes them, since the comparison
    // is of whole strings.
    const QString rectangle =
        R"({"active":false,"localPosition":[1,2,3],"sizeDelta":[4,5],"anchorMin":[0.25,0.5],"anchorMax":[1,0.75],)"
        R"("pivot":[0.5,1],"localEulerAngles":[0,0,90],"localScale":[2,3,1],"anchoredPosition":[6,7,8]})";
    const QString grid =
        R"({"padding":[1,2,3,4],"cellSize":[5,6],"spacing":[7,8],"corner":3,"axis":1,"constraint":2,"constraintCount":9})";
    // Whole numbers may be written with a trailing ".0", which is removed before comparing.
    EXPECT_EQ(RectTransformAdaptConfig(*JObject::Parse(rectangle)).ToJson().ToString().remove(".0"),
              rectangle);
    EXPECT_EQ(LayoutAdaptorConfig(*JObject::Parse(grid)).ToJson().ToString().remove(".0"), grid);

    // In turn a misspelt key, an array that is too short and a string among the numbers; each must
    // be refused rather than replaced by a default.
    for (const char* spoiled : {R"("pivots":[0.5,1])", R"("pivot":[0.5])", R"("pivot":[0.5,"1"])"}) {
        const JObject json = *JObject::Parse(QString(rectangle).replace(R"("pivot":[0.5,1])", spoiled));
        EXPECT_ANY_THROW(RectTransformAdaptConfig{json}) << spoiled;
    }
}

TEST_F(AdaptorTest, TurningSwapsItemsAndTakesOneOutOfItsLayout) {
    CoverWith(R"(
        Item { id: foot } Item { id: flank } Item { id: tall } Item { id: wide } Item { id: lone }
        BorderAdaptor { bottom: foot; edge: flank }
        ScrollAdaptor { portraitLayout: tall; landscapeLayout: wide }
        ScrollAdaptor { landscapeLayout: lone }
        Column {
            Item { width: 10; height: 100; LayoutElementAdaptor { landscapeConfig.isIgnore: true } }
            Item { id: below; width: 10; height: 100 }
        })");
    // Going back to upright at the end shows that a turn can be undone, not just made once.
    for (const QSize size : {Upright, OnItsSide, Upright}) {
        Resize(size);
        const bool upright = size == Upright;
        EXPECT_EQ(Sees("foot"), upright);
        EXPECT_EQ(Sees("tall"), upright);
        EXPECT_NE(Sees("flank"), upright);
        EXPECT_NE(Sees("wide"), upright);
        // With a landscape layout alone there is nothing to swap it with, so it stays visible both
        // ways.
        EXPECT_TRUE(Sees("lone"));
        // On its side the ignored sibling no longer takes up its 100, and the item below moves up
        // to 0.
        EXPECT_EQ(PlaceOf("below").top(), upright ? 100 : 0);
    }
}

TEST_F(AdaptorTest, RowsSurviveATurnAndClearedOnesStayAway) {
    CoverWith(R"(Item {
        id: page
        anchors.fill: parent
        SimpleScroller { id: tall; anchors.fill: parent; NameCell { implicitHeight: 100 } }
        SimpleScroller { id: wide; anchors.fill: parent; lanes: 2; NameCell { implicitHeight: 100 } }
        SimplerScrollAdaptor { portrait: tall; landscape: wide }
    })");
    auto* adaptor = Toolkit::GetComponent<SimplerScrollAdaptor>(Get("page"));
    QStringList names;
    for (int i = 0; i < 100; ++i)
        names += "name " + QString::number(i);
    adaptor->SimpleScroller()->SetDatas(names);
    adaptor->SimpleScroller()->ScrollTo(40);

    Resize(OnItsSide);
    EXPECT_EQ(adaptor->SimpleScroller(), Get("wide"));
    EXPECT_FALSE(Sees("tall"));
    // Two lanes put rows 40 and 41 side by side, so scrolling to 40 leaves 41 at the top as well.
    EXPECT_EQ(PlaceOf("name 41").top(), 0);

    adaptor->SimpleScroller()->SetDatas(QStringList{"newer"});
    // A change announced without a turn must not replace the newer rows by those carried over
    // earlier.
    AdaptorManager::Instance->OnChange();
    Resize(Upright);
    EXPECT_TRUE(Sees("newer"));

    adaptor->SimpleScroller()->ClearActive();
    Resize(OnItsSide);
    EXPECT_FALSE(Sees("newer"));
}

TEST_F(AdaptorTest, ScaleToolsFitsAnItemToItsParentsHeight) {
    CoverWith(R"(
        Item { id: resized; width: 100; height: 320; ScaleTools {} }
        Item { id: magnified; width: 100; height: 320; ScaleTools { scaleObject: true } }
        Item { id: flat; width: 100; ScaleTools {} })");
    // The items are measured only after two frames have passed.
    StepFrames(2);
    // The factor is 1280 / 320 = 4, applied here to both sides of the item and below to its scale
    // instead.
    EXPECT_EQ(Get("resized")->size(), QSizeF(400, 1280));
    EXPECT_EQ(Get("magnified")->size(), QSizeF(100, 320));
    EXPECT_EQ(Get("magnified")->scale(), 4);
    // An item without height offers no factor to divide by, and stays as it was.
    EXPECT_EQ(Get("flat")->size(), QSizeF(100, 0));
}

TEST_F(AdaptorTest, FullScreenCoversTheSafeAreaAndReachesPastItOnChosenSides) {
    Resize({720, 1500});
    CoverWith(R"(Item {
        x: 30; y: 200; scale: 2
        Item { id: safe; FullScreen {} }
        Item { id: underNotch; FullScreen { extendToTop: true } }
    })");
    Toolkit::Stage::Ins->SetSafeMargins({0, 80, 0, 40});
    // The parent's offset and scale must be cancelled out. Of the height of 1500, the margins of
    // 80 and 40 leave 1380.
    EXPECT_EQ(PlaceOf("safe"), QRectF(0, 80, 720, 1380));
    EXPECT_EQ(PlaceOf("underNotch"), QRectF(0, 0, 720, 1460));
}

} // namespace

#include "AdaptorTest.moc"
