/*
 * Drives the shell with arrow, confirm and back keys and checks which control has the focus after
 * each press. A test opens a page from a QML snippet with Open, which also records button clicks
 * in _clicks, and then walks it with ExpectPath or the Remote helpers. Pages stack up: each Open
 * covers the one before, and Back uncovers it with its focus restored. Dialogs laid over a page
 * are not recorded, so an entry in _clicks shows that a key reached a button of a page.
 */
#include "framework/ui/ShellTest.h"
#include "framework/ui/dialogs/Black.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "framework/ui/focus/FocusFinger.h"
#include "framework/ui/focus/FocusManager.h"
#include "framework/ui/list/SimpleScroller.h"
#include "support/Items.h"
#include "support/Remote.h"
#include "toolkit/widgets/InputField.h"

#include <numeric>

using namespace Testing;
using Remote::IsOn;
using testing::ElementsAre;
using testing::IsEmpty;
using UI::CommonDialog;
using UI::MenuStack;

namespace {

constexpr Qt::Key Left = Qt::Key_Left, Right = Qt::Key_Right, Up = Qt::Key_Up, Down = Qt::Key_Down;
// Return and Escape stand in for the confirm and back keys of the remote.
constexpr Qt::Key Confirm = Qt::Key_Return, Back = Qt::Key_Escape;

// A list cell that shows its number as "Row N", the caption by which the tests look it up. The
// caption property is required, so QML that leaves it out fails to create the cell before Fill
// could use a null label. Q_OBJECT in a .cpp needs the .moc include at the end of the file.
class CaptionCell : public CellOf<int> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* caption MEMBER _caption REQUIRED)

    void Fill(const int& number) override { _caption->SetText("Row " + QString::number(number)); }

    Toolkit::Label* _caption = nullptr;
};

// Built during static initialization, so the type is there before a test loads QML that names it.
const Toolkit::QmlType<CaptionCell> captionCell("CaptionCell");

/// The remote control on the themed controls, in the shell.
class RemoteControlTest : public ShellTest {
protected:
    // At 1600 × 900 the screen measures 1280 × 720 units, so a unit is 1.25 pixels. Positions in
    // the QML snippets are in units.
    RemoteControlTest() {
        // Not the reference size, so that pixels and units differ.
        OpenShell({1600, 900});
        Tessel::Focus::FocusManager::Ins->SetEnable(true);
    }

    void Open(const QString& qml) {
        // The buttons are collected once, when the page opens. Cells that a list creates later,
        // and the buttons of dialogs, add nothing to _clicks.
        for (auto* button : Toolkit::GetComponentsInChildren<Toolkit::Button>(CoverWith(qml)))
            button->onClick.Add({this, [this, button] { _clicks += NamesOf(button).value(0); }});
        Settle();
    }

    // The shade is the name of a QML file that lies under the content. AlphaBGBlock stays open
    // when Back is pressed, while AlphaBG closes. Unlike Open, this neither settles nor records
    // clicks.
    static void Overlay(const QString& shade, const QString& qml) {
        const QString source = "import QtQuick; import Xiangqi\nUIBehaviour { " + qml + " }";
        MenuStack::Ins->UIStack::Overlay({Toolkit::Template(QUrl("qrc:/assets/UI/" + shade + ".qml")),
                                          {QUrl("qrc:/Overlay.qml"), source.toUtf8()}});
    }

    static void Settle() {
        // Grabbing the window renders a frame at once, which brings the layout up to date; the
        // time after it lets opening animations run.
        Window().grabWindow();
        Advance(0.3);
    }

    /// Presses each arrow and expects the focus on the control named beside it.
    static void ExpectPath(const std::vector<std::pair<Qt::Key, QString>>& path) {
        for (int step = 0; const auto& [arrow, name] : path) {
            Press(arrow);
            ++step;
            // ASSERT ends just this helper: the rest of the path is skipped, as it would start
            // from the wrong control, but the calling test goes on.
            ASSERT_TRUE(IsOn(name)) << "step " << step << " leads to "
                                    << Describe(Remote::Focused()).toStdString();
        }
    }

    // Fills the list with 0 to count - 1, so 30 rows are captioned "Row 0" to "Row 29". The page
    // must already hold a SimpleScroller with the id list.
    static void FillList(int count) {
        QList<int> rows(count);
        std::iota(rows.begin(), rows.end(), 0);
        Get<SimpleScroller>("list")->SetDatas(rows);
        Settle();
    }

    // Names of the clicked buttons in order, kept across all pages that a test opens.
    QStringList _clicks;
};

// The disabled button between play and the row below must be passed over. Shop and bag together
// are as wide as the others, 188 + 24 + 188 = 400, so quit lies exactly midway below them.
const QString menu = R"(
    CloseButton { id: leave; x: 20; y: 20; handler: "" }
    IconButton { id: corner; x: 1170; y: 20; icon: "check" }
    Column { anchors.centerIn: parent; spacing: 24
        PrimaryButton { id: play; width: 400; text: "Play" }
        PrimaryButton { width: 400; text: "Closed"; enabled: false }
        Row { spacing: 24
            SecondaryButton { id: shop; width: 188; text: "Shop" }
            SecondaryButton { id: bag; width: 188; text: "Bag" } }
        PrimaryButton { id: quit; width: 400; text: "Quit" } })";

// The rows are full width, right-aligned, centred or left as they are, so that moving straight
// down meets controls that do not overlap sideways. The close button comes with Dialog.
const QString form = R"(Dialog { id: dialog; width: 760; spacing: 14; titleKey: "BIG_DIALOG_TITLE"
    Input { id: name; Layout.fillWidth: true }
    CheckToggle { id: agree; text: "Remember me" }
    SwitchToggle { id: sound; Layout.fillWidth: true; key: "UI_CLOSE" }
    LinkButton { id: help; Layout.alignment: Qt.AlignRight; text: "Forgotten?" }
    PrimaryButton { id: send; Layout.alignment: Qt.AlignHCenter; text: "Send" } })";

TEST_F(RemoteControlTest, TheArrowsGoWhereExpectedInAMenu) {
    Open(menu);
    EXPECT_TRUE(IsOn("corner"));
    // Up from quit gives shop even though the focus came from bag: the centres of both are 106
    // units off to the side, and the path taken is not remembered.
    ExpectPath({{Left, "leave"},
                {Right, "corner"},
                {Down, "play"},
                {Down, "shop"},
                {Right, "bag"},
                {Down, "quit"},
                {Down, "quit"},
                {Up, "shop"},
                {Up, "play"},
                {Left, "leave"}});
    Picture("remote/round-button");
}

TEST_F(RemoteControlTest, TheArrowsSkipNoRowOfAFormHoweverItIsAligned) {
    Open(form);
    EXPECT_TRUE(IsOn("name"));
    Picture("remote/input");
    for (const QString name : {"agree", "sound", "help", "send"}) {
        // Goes one step at a time, so that a picture can be taken at each stop.
        ExpectPath({{Down, name}});
        Picture("remote/" + name);
    }
    ExpectPath({{Up, "help"}, {Up, "sound"}, {Up, "agree"}, {Up, "name"}, {Up, "close"}, {Down, "name"}});
}

TEST_F(RemoteControlTest, TheArrowsKeepToTheLinesOfAGridAndTheColumnsBesideIt) {
    Open(R"(Column { x: 20; y: 100; spacing: 16
                Repeater { model: 3; SecondaryButton { text: "Tab " + index } } }
            Grid { x: 280; y: 60; columns: 3; spacing: 16
                Repeater { model: 8; PrimaryButton { width: 300; height: 180; text: "Tile " + index } } })");
    // Eight tiles in three columns leave the last row with just tiles 6 and 7. Down from tile 5
    // finds nothing directly below and goes to tile 7, and Left from the first column crosses over
    // to the tabs.
    ExpectPath({{Down, "Tab 1"},
                {Down, "Tab 2"},
                {Right, "Tile 3"},
                {Right, "Tile 4"},
                {Up, "Tile 1"},
                {Right, "Tile 2"},
                {Down, "Tile 5"},
                {Down, "Tile 7"},
                {Left, "Tile 6"},
                {Up, "Tile 3"},
                {Left, "Tab 2"}});
}

TEST_F(RemoteControlTest, TheFocusMovesClicksAndComesBack) {
    Open(menu);
    QStringList answers;
    Get<Toolkit::Button>("bag")->onClick.Add({this, [&] {
                                                  CommonDialog::Confirm(
                                                      "Empty the bag?", {this, [&] { answers += "yes"; }},
                                                      {this, [&] { answers += "no"; }}, true);
                                              }});

    Remote::Choose("bag");
    EXPECT_TRUE(IsOn("confirm"));
    Picture("remote/dialog");
    // Down on confirm and Left on cancel have nowhere to go inside the dialog, and must not escape
    // to the menu behind it.
    ExpectPath({{Down, "confirm"}, {Left, "cancel"}, {Left, "cancel"}, {Right, "confirm"}});
    Press(Confirm);
    EXPECT_TRUE(IsOn("bag"));

    Press(Confirm);
    // Back answers the dialog as a refusal, which gives the "no" below.
    Press(Back);
    EXPECT_TRUE(IsOn("bag"));
    EXPECT_THAT(answers, ElementsAre("yes", "no"));

    Open(form);
    Press(Back);
    EXPECT_TRUE(IsOn("bag")) << "after a page that covered it";
    // The last entry shows that Back on the form works by clicking its close button. Confirm and
    // cancel are absent because the dialog's buttons were not recorded.
    EXPECT_THAT(_clicks, ElementsAre("bag", "bag", "close"));
}

TEST_F(RemoteControlTest, NoKeyReachesWhatIsCovered) {
    // Each case covers the menu in its own way and takes the cover away again. The fade has no
    // call to end it, so its hide waits out the two seconds.
    const struct {
        const char* cover;
        std::function<void()> show, hide;
    } cases[] = {
        {"a dialog without a control", [] { Overlay("AlphaBGBlock", ""); }, [] { MenuStack::Ins->Back(); }},
        {"the wait tip", [] { UI::WaitTip::Show(false); }, [] { UI::WaitTip::Hide(); }},
        {"the fade", [] { UI::Black::FadeIn(2, {}); }, [] { Advance(2); }},
    };
    Open(menu);
    Remote::WalkTo("play");
    for (const auto& [cover, show, hide] : cases) {
        show();
        // Uncovered, Confirm would click play, Down would move to shop and Back would act on the
        // menu itself.
        for (const Qt::Key key : {Confirm, Down, Back})
            Press(key);
        EXPECT_THAT(_clicks, IsEmpty()) << cover;
        EXPECT_FALSE(Sees("tip")) << cover;
        hide();
        Settle();
        // Also shows that Back left the first dialog open: otherwise its hide would have taken the
        // menu away instead.
        EXPECT_TRUE(IsOn("play")) << cover;
    }
}

TEST_F(RemoteControlTest, NoKeyReachesTheScreenUnderADialogThatHasOnlyJustOpened) {
    Open(menu);
    // The key goes down on the menu and comes up 0 to 4 frames after the dialog opened, so the
    // release is tried at several stages of the opening. Neither half of the press may click the
    // menu.
    for (int frames = 0; frames < 5; ++frames) {
        KeyDown(Confirm);
        MenuStack::Ins->UIStack::Overlay(
            {{QUrl("qrc:/Bare.qml"), "import Xiangqi\nUIBehaviour { BaseButton {} }"}});
        StepFrames(frames);
        KeyUp(Confirm);
        EXPECT_THAT(_clicks, IsEmpty()) << frames;
        MenuStack::Ins->Back();
        Settle();
    }
}

TEST_F(RemoteControlTest, BackClosesADialogThatOnlyAClickBesideItWould) {
    Open(menu);
    Overlay("AlphaBG", "Label { id: note; text: 'Read me' }");
    Settle();
    // The dialog has no control to take the focus, so Back has to act on the shade.
    Press(Back);
    EXPECT_FALSE(Sees("note"));
    EXPECT_THAT(_clicks, IsEmpty());
}

TEST_F(RemoteControlTest, AFieldIsEditedAndLeftByTheRemote) {
    Open(menu);
    Open(form);
    auto* field = Get<Toolkit::InputField>("name");
    // Each ending keeps the edited text, Back included. The later rounds give "hore" again and not
    // "horehore", so typing after Confirm replaces the old text.
    for (const Qt::Key ending : {Confirm, Back, Down}) {
        Press(Confirm);
        Type("horse");
        // From the end of "horse" the cursor goes to 4, 3 and back to 4, where Backspace removes
        // the s. The last Right is pressed at the end of the text and must not leave the field.
        for (const Qt::Key key : {Left, Left, Right, Qt::Key_Backspace, Right, Right})
            Press(key);
        EXPECT_TRUE(field->IsEditing() && IsOn("name"));
        Press(ending);
        EXPECT_FALSE(field->IsEditing());
        EXPECT_EQ(field->Text(), "hore");
        EXPECT_TRUE(IsOn(ending == Down ? "agree" : "name"));
    }
}

TEST_F(RemoteControlTest, AListIsWalkedRowByRowWhetherOrNotItsCellsHaveControls) {
    // In the first kind of cell the row itself has to take the focus, in the second the button
    // inside it.
    const QString cells[] = {
        "Label { id: label; anchors.centerIn: parent }",
        "Label { id: label; anchors.centerIn: parent } PrimaryButton { x: 560; y: 6; text: 'Add' }",
    };
    for (const QString& cell : cells) {
        // The list shows 440 units of rows that are 100 high, so barely more than four fit and the
        // walk has to scroll.
        Open(R"(PrimaryButton { id: above; x: 500; y: 20; text: "Above" }
                PrimaryButton { id: below; x: 500; y: 600; text: "Below" }
                SimpleScroller { id: list; x: 240; y: 130; width: 800; height: 440
                    CaptionCell { implicitHeight: 100; caption: label; )" +
             cell + "} }");
        FillList(30);
        const auto expectRow = [](int row) {
            // Compares centres, because the focus may lie on a whole row or on a button in it. The
            // centre must also be inside the list, which fails when the list does not scroll
            // along.
            const QRectF focus = SceneRect(Remote::Focused());
            const qreal middle = SceneRect(Get("Row " + QString::number(row))).center().y();
            EXPECT_NEAR(focus.center().y(), middle, 2) << row;
            EXPECT_TRUE(SceneRect(Get("list")).contains(focus.center())) << row;
        };
        for (int row = 0; row < 30; ++row) {
            Press(Down);
            expectRow(row);
        }
        // Past the last row the focus leaves the list, and the next Up comes back to row 29.
        ExpectPath({{Down, "below"}});
        for (int row = 29; row >= 0; --row) {
            Press(Up);
            expectRow(row);
            if (row == 20)
                Picture(cell == cells[0] ? "remote/list" : "remote/list-with-buttons");
        }
        ExpectPath({{Up, "above"}});
    }
}

TEST_F(RemoteControlTest, AGridScrollsEitherWayAndKeepsItsPlaceUnderAnotherPage) {
    for (const bool horizontal : {false, true}) {
        // The variant turns the bool into the words true or false, as QML expects them.
        Open("SimpleScroller { id: list; anchors.fill: parent; lanes: 3; horizontal: " +
             QVariant(horizontal).toString() + R"(
            CaptionCell { implicitWidth: 300; implicitHeight: 200; caption: tile.label
                PrimaryButton { id: tile; anchors.fill: parent } } })");
        FillList(50);
        ASSERT_TRUE(IsOn("Row 0"));
        ExpectPath({{horizontal ? Down : Right, "Row 1"}});
        // With three lanes a step along the scrolling direction adds 3: from row 1 to 4, 7 and so
        // on up to 37, the last below 40.
        for (int row = 4; row < 40; row += 3)
            ExpectPath({{horizontal ? Right : Down, "Row " + QString::number(row)}});

        Press(Confirm);
        Open(form);
        Press(Back);
        // Row 37 is reached only by scrolling, so the list must have kept its scroll position as
        // well as its focus.
        EXPECT_TRUE(IsOn("Row 37"));
    }
}

TEST_F(RemoteControlTest, AButtonOnAClickableRowIsReachedSideways) {
    Open(R"(Column { spacing: 12; Repeater { model: 2
        BaseButton { objectName: "row" + index; width: 800; height: 100
            PrimaryButton { objectName: "add" + index; x: 560; y: 6 } } } })");
    // add1 lies inside row1, yet Right finds it. Up then goes to the matching button of the other
    // row and not to the row around it.
    ExpectPath({{Down, "row1"}, {Right, "add1"}, {Up, "add0"}, {Left, "row0"}});
}

TEST_F(RemoteControlTest, AScrollPaneFollowsTheFocus) {
    Open(R"(ScrollPane { id: pane; width: 400; height: 300
                Repeater { model: 12; PrimaryButton { text: "Choice " + index } } })");
    // Goes to the end, back to the middle and to the top, so the pane has to scroll both ways.
    for (const QString name : {"Choice 11", "Choice 5", "Choice 0"}) {
        Remote::WalkTo(name);
        // Leaves the pane time to finish scrolling before the whole control is expected inside it.
        Advance(1);
        EXPECT_TRUE(SceneRect(Get("pane")).contains(SceneRect(Remote::Focused()))) << name.toStdString();
    }
}

TEST_F(RemoteControlTest, ALongTextIsPagedThrough) {
    Open(menu);
    // Sixty repeats make the text taller than its pane, so the message can take the focus and be
    // scrolled.
    CommonDialog::Alert(QString("A long notice. ").repeated(60), {});
    Settle();
    ExpectPath({{Up, "message"}});
    // Kept because the focus moves on to confirm, while the scroll position is read afterwards.
    QQuickItem* pane = Remote::Focused();
    // Down turns a page until the end of the text and then leaves it. The limit of ten presses
    // turns a stuck focus into a failure instead of an endless loop.
    for (int page = 0; page < 10 && IsOn("message"); ++page)
        Press(Down);
    EXPECT_TRUE(IsOn("confirm"));
    EXPECT_GT(pane->property("contentY").toReal(), 0);
    EXPECT_TRUE(pane->property("atYEnd").toBool());
}

TEST_F(RemoteControlTest, AScrollFocusItemFarDownDrawsThePageAlong) {
    Open(R"(Flickable { id: page; anchors.fill: parent; contentHeight: 3000
        Repeater { model: [0, 200, 900]
            ButtonBase { objectName: "at" + y; y: modelData; width: 88; height: 88; ScrollFocusItem {} } } })");
    Remote::WalkTo("at200");
    // The centre at 200 + 44 = 244 lies above the middle of the 720 unit screen, so there is
    // nothing to scroll.
    EXPECT_EQ(Get("page")->property("contentY"), 0);
    // Here the centre is at 944 and the page heads for 944 - 360 = 584. Ten frames cover about
    // 0.65 of that, near 380.
    Remote::WalkTo("at900");
    Advance(1);
    // Ten frames of a tenth each, on the way to the middle of the screen.
    EXPECT_NEAR(Get("page")->property("contentY").toReal(), (944 - 360) * (1 - std::pow(0.9, 10)), 25);
}

TEST_F(RemoteControlTest, TheFingerGlidesToTheControlAndKeepsOffItsCaption) {
    Open(menu);
    const auto fingertip = [] { return SceneRect(FocusFinger::Ins->traContent).topLeft(); };
    KeyDown(Down);
    KeyUp(Down);
    // Checked before time moves on, while the finger is still on its way from the corner button.
    EXPECT_FALSE(SceneRect(Get("play")).contains(fingertip()));
    Advance(1);
    EXPECT_TRUE(SceneRect(Get("play")).contains(fingertip()));
    // Play with a capital is the caption label, play in small letters the id of the button around
    // it.
    EXPECT_GT(fingertip().x(), SceneRect(Get("Play")).right());
    EXPECT_EQ(SceneRect(Get("outline")), SceneRect(Get("play")));
}

} // namespace

#include "RemoteControlTest.moc"
