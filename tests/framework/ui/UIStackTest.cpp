/*
 * Drives a UIStack with small screens made from QML text and compares the order of their lifecycle
 * callbacks with an expected sentence. Each Probe adds its name and the event to the shared list
 * heard, and Heard() returns and empties that list, so every check covers just the steps since the
 * one before. Cover opens a page that hides what lies below, Overlay a dialog that leaves it
 * visible but out of reach.
 */
#include "framework/ui/stack/UIStack.h"

#include "support/WindowTest.h"
#include "toolkit/FrameLoop.h"

using namespace Lumo;

namespace {

QStringList heard;

/// Notes every callback under its template's name.
class Probe : public SingleUiBehaviour<Probe> {
    Q_OBJECT

public:
    // Receives what Args<Probe> packed; the tests expect it after OnUIShow, so 5 and "x" appear as
    // "5x" behind "show".
    void OnUIShowArgs(int number, const QString& text) { Note(QString::number(number) + text); }

    // Runs inside OnUIClose, after the close has been noted, so a test can act on the stack while
    // it is still closing this screen.
    Toolkit::Callback<> whenClosed;

private:
    void OnUISpawned() override { Note("spawned"); }
    void OnUIDespawn() override { Note("despawn"); }
    void OnUIPause(bool cover) override { Note(cover ? "covered" : "paused"); }
    void OnUIResume(bool fromCover) override { Note(fromCover ? "uncovered" : "resumed"); }
    void OnUIShow() override {
        // The override replaces the base method, so it has to be called here; Probe::Ins, which
        // the tests read, comes from that base class.
        SingleUiBehaviour::OnUIShow();
        Note("show");
    }
    void OnUIClose() override {
        SingleUiBehaviour::OnUIClose();
        Note("close");
        whenClosed();
    }
    void Note(const QString& what) { heard += objectName() + "." + what; }
};

const Toolkit::QmlType<Probe> probeType("Probe");

class UIStackTest : public Testing::WindowTest {
protected:
    UIStackTest() {
        stack = new UIStack;
        QQuickItem* root = Build("Item {}");
        // setParent settles ownership and setParentItem the place in the scene; a visual item
        // needs both.
        stack->setParent(root);
        stack->setParentItem(root);
        Toolkit::FillParent(stack);
        // The list is global and outlives a test, so notes from an earlier one have to go.
        heard.clear();
    }

    /// A screen that closes itself when it is clicked.
    static UIStack::Templates Screen(const QString& name) {
        // The file name in the address becomes the object name of the screen, which is how Click,
        // Sees and the notes find it.
        return {{QUrl("qrc:/" + name + ".qml"),
                 R"(import Xiangqi; Probe { ButtonBase { anchors.fill: parent; handler: "Close" } })"}};
    }

    static QString Heard() { return std::exchange(heard, {}).join(" "); }

    UIStack* stack;
};

TEST_F(UIStackTest, DialogsAndPagesPauseResumeAndCloseInOrder) {
    stack->Cover(Screen("P"), Args<Probe>(5, "x"));
    EXPECT_EQ(Heard(), "P.spawned P.show P.5x");

    stack->Overlay(Screen("D"));
    EXPECT_EQ(Heard(), "P.paused D.spawned D.show");
    EXPECT_TRUE(Sees("P"));
    // P is still visible beneath the dialog but must not be reachable by a click.
    EXPECT_THROW(Click("P"), std::runtime_error);

    stack->Cover(Screen("Q"));
    EXPECT_EQ(Heard(), "P.covered D.covered Q.spawned Q.show");
    EXPECT_FALSE(Sees("P") || Sees("D"));

    Click("Q");
    // Closing Q uncovers both screens, yet P stays paused because D still lies above it. Only
    // closing D resumes P.
    EXPECT_EQ(Heard(), "Q.close Q.despawn P.uncovered D.uncovered");
    Click("D");
    EXPECT_EQ(Heard(), "D.close D.despawn P.resumed");
    Click("P");
    stack->Back();
    ExpectLoggedError("没有任何界面可以回退");
}

TEST_F(UIStackTest, BackToClosesEverythingAboveTheGroup) {
    UIGroup* page = stack->Cover(Screen("P"));
    stack->Overlay(Screen("D"));
    stack->Cover(Screen("Q"));
    heard.clear();

    stack->BackTo(page);
    // D is closed without being uncovered first, since it is going away as well; P is the one that
    // comes back.
    EXPECT_EQ(Heard(), "Q.close Q.despawn D.close D.despawn P.uncovered P.resumed");
    stack->BackTo(page);
    EXPECT_EQ(Heard(), "");
    // With no group to stop at, everything is closed.
    stack->BackTo(nullptr);
    EXPECT_EQ(Heard(), "P.close P.despawn");
}

TEST_F(UIStackTest, ADialogClosesItsOwnGroupFromUnderAnother) {
    stack->Cover(Screen("P"));
    stack->Overlay(Screen("Under"));
    stack->Overlay(Screen("Over"));
    heard.clear();

    Get<Probe>("Under")->Close();
    EXPECT_EQ(Heard(), "Under.close Under.despawn");
    // Closing the lower dialog must not clear Ins, which by now belongs to the upper one.
    EXPECT_EQ(Probe::Ins, Get("Over"));
    Click("Over");
    EXPECT_EQ(Heard(), "Over.close Over.despawn P.resumed");
    // Ins is not handed back to P, although P has been resumed.
    EXPECT_EQ(Probe::Ins, nullptr);
}

TEST_F(UIStackTest, AClosingScreenMayCloseTheOneBelow) {
    stack->Cover(Screen("P"));
    stack->Overlay(Screen("Gate"));
    stack->Overlay(Screen("Login"));
    Get<Probe>("Login")->whenClosed = {this, [] { Get<Probe>("Gate")->Close(); }};
    heard.clear();

    Click("Login");
    // Gate closes completely in the middle of Login's close. P resumes before Login despawns, so
    // Login must already have stopped counting as a screen above P.
    EXPECT_EQ(Heard(), "Login.close Gate.close Gate.despawn P.resumed Login.despawn");
}

TEST_F(UIStackTest, APooledScreenComesBackWithoutItsEarlierWork) {
    stack->Overlay(Screen("D"));
    Probe* first = Probe::Ins;
    // Bound to the first use of the screen. Going back to the pool must cancel it, or it would
    // fire in the Step() after the same object has been shown again.
    Toolkit::NextFrame({first, [] { ADD_FAILURE() << "a late answer reached the next use"; }});
    stack->Back(false);
    EXPECT_FALSE(Sees("D"));

    stack->Overlay(Screen("D"));
    EXPECT_EQ(Probe::Ins, first);
    Step();
    EXPECT_EQ(first->size(), QSizeF(Testing::Upright));

    stack->Back(false);
    // The pooled object is destroyed behind the stack's back; the next Overlay must notice that
    // and make a new one. From here on first is only compared, not followed.
    Toolkit::Destroy(first);
    stack->Overlay(Screen("D"));
    EXPECT_NE(Probe::Ins, first);
    ExpectLoggedError("生成物体:D");
}

TEST_F(UIStackTest, AFaultyTemplateLeavesTheStackAsItWas) {
    stack->Cover(Screen("P"));
    // The first template is valid and the second is not, so whatever was made for Shade has to be
    // undone. The click on P then proves that it was neither covered nor paused for good.
    EXPECT_THROW(stack->Cover({Screen("Shade")[0], {QUrl("qrc:/Bad.qml"), "Nonsense {"}}),
                 std::runtime_error);
    Click("P");
    EXPECT_EQ(stack->TopGroup(), nullptr);
}

} // namespace

#include "UIStackTest.moc"
