/*
 * Drives dialogs, tips, the waiting cover and the black fade through clicks, keys and elapsed
 * time. The fixture lays a button named "below" under everything, and whether it can be clicked
 * tells if something still blocks the screen, as Click() throws for a covered item. Callbacks made
 * by Note() append words to one string, so a single comparison checks both which callbacks ran and
 * in what order. Times are passed with Advance(), and the short steps just before and after a
 * limit belong together.
 */
#include "framework/ui/ShellTest.h"
#include "framework/ui/dialogs/BigCommonDialog.h"
#include "framework/ui/dialogs/Black.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/dialogs/NoticeDialog.h"
#include "framework/ui/dialogs/WaitTip.h"

#include <QTcpServer>

using namespace UI;

namespace {

class DialogTest : public Testing::ShellTest {
protected:
    DialogTest() {
        OpenShell();
        CoverWith("PrimaryButton { id: below; text: 'Below' }");
    }

    // The words are joined without a separator, so tests put spaces into them where they need any.
    Toolkit::Callback<> Note(const QString& word) {
        return {this, [this, word] { notes += word; }};
    }

    QString notes;
};

TEST_F(DialogTest, AConfirmationClosesBeforeItsActionRuns) {
    // The action opens another dialog itself, which works only if the first has already left the
    // screen.
    CommonDialog::Confirm("Resign?", {this, [] {
                                          EXPECT_FALSE(Sees("Resign?"));
                                          CommonDialog::Alert("You have resigned.");
                                      }});
    EXPECT_THROW(Click("below"), std::runtime_error);
    Click("confirm");

    EXPECT_TRUE(Sees("You have resigned."));
    EXPECT_FALSE(Sees("cancel"));
    Click("confirm");
    // Succeeds only when both dialogs are gone.
    Click("below");
}

TEST_F(DialogTest, TheBackKeyAnswersOnlyTheDialogInFront) {
    CommonDialog::Alert("First", Note("acknowledged"));
    CommonDialog::Confirm("Second", Note("confirmed "), Note("cancelled "));

    Press(Qt::Key_Escape);
    EXPECT_EQ(notes, "cancelled ");
    // Escape and Back act alike. An alert has a single answer, so going back acknowledges it,
    // while a confirmation is cancelled.
    Press(Qt::Key_Back);
    EXPECT_EQ(notes, "cancelled acknowledged");
}

TEST_F(DialogTest, AClickBesideADialogClosesItUnlessItMustBeAnswered) {
    NoticeDialog::Show("Notice", "Text");
    BigCommonDialog::Show(true, Note("done"));
    ClickAt({5, 5});
    // The first click closes the dialog in front, and the second then reaches the notice, which
    // has to stay. Closing this way does not run the callback, so the notes remain empty.
    ClickAt({5, 5});

    EXPECT_FALSE(Sees("BigCommonDialog"));
    EXPECT_TRUE(Sees("NoticeDialog"));
    EXPECT_EQ(notes, "");
}

TEST_F(DialogTest, TheLastScreenStaysAndAnUnknownTemplateChangesNothing) {
    MenuStack::Ins->Back();
    ExpectLoggedError("没有任何界面可以回退");
    // The first template exists and the second does not. The click afterwards shows that the first
    // was not left covering the screen.
    EXPECT_THROW(MenuStack::Ins->Cover({"UI/AlphaBG", "UI/Nothing"}), std::runtime_error);
    Click("below");
}

TEST_F(DialogTest, MarkupInAMessageIsShownAndNotFetched) {
    // Stands in for the host of a picture: if the label took the text for markup, it would connect
    // here.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    CommonDialog::Alert(Toolkit::Format("<img src='http://127.0.0.1:{0}/x.png'>", server.serverPort()));
    Window().grabWindow();
    Advance(0.2);

    // A connection may already have arrived during Advance(), so those waiting are looked at as
    // well.
    EXPECT_FALSE(server.waitForNewConnection(200) || server.hasPendingConnections());
}

TEST_F(DialogTest, ANewTipReplacesTheOldAndStaysTwoSeconds) {
    CommonTip::Show("First");
    Advance(1.5);
    CommonTip::Show("Second");
    // By now 3.4 seconds have passed since the first tip. Had its two seconds still counted, they
    // would have taken the second one away.
    Advance(1.9);
    EXPECT_TRUE(Sees("Second") && !Sees("First"));
    Click("below");
    Advance(0.1);
    EXPECT_FALSE(Sees("Second"));
}

TEST_F(DialogTest, TheWaitTipBlocksUntilItsFirstTimeOutOrHide) {
    WaitTip::Show();
    Advance(2);
    // Asking again without a time out does not cancel the one already running: at 2 + 1.1 seconds
    // the cover is gone.
    WaitTip::Show(false);
    EXPECT_THROW(Click("below"), std::runtime_error);
    Advance(1.1);
    Click("below");

    WaitTip::Show();
    WaitTip::Hide();
    // Hide() ended the earlier time out, so this cover has none and is still there after five
    // seconds.
    WaitTip::Show(false);
    Advance(5);
    EXPECT_TRUE(WaitTip::Ins->isVisible());
}

TEST_F(DialogTest, AFadeDropsTheOneBeforeAndClearsEvenIfItsWorkThrows) {
    // Replaced after 0.3 seconds, before its work was due, so neither of its callbacks may run.
    Black::FadeOutIn(1, Note("dropped"), Note("dropped"));
    Advance(0.3);
    // The work runs when the screen is fully black, which the pixel at the centre proves. It then
    // throws, yet the fade still clears and runs its last callback.
    Black::FadeOutIn(1,
                     {this,
                      [this] {
                          notes += Window().grabWindow().pixelColor(360, 640).name();
                          throw std::runtime_error("boom");
                      }},
                     Note(" clear"));
    Advance(1.1);

    EXPECT_EQ(notes, "#000000 clear");
    ExpectLoggedError("boom");
    Click("below");
}

TEST_F(DialogTest, AScreenFadesInAndPlaysItsAnimationsWhenShown) {
    CoverWith(R"(UIFadeIn {} TweenOnUIShow {} Item { id: mover }
                 NumberAnimation { target: mover; property: "x"; to: 50; duration: 100 })");
    // The screen starts out covered, and the cover is gone within 0.4 seconds.
    EXPECT_TRUE(Black::Ins->isVisible());
    Advance(0.4);
    EXPECT_FALSE(Black::Ins->isVisible());
    EXPECT_EQ(Get("mover")->x(), 50);
}

TEST_F(DialogTest, EveryDialogFitsInEveryLanguageAndOrientation) {
    // Four languages in two orientations with three pictures each make 24 pictures.
    for (const auto& [language, code] : {std::pair(LanguageEnum::zh, "zh"),
                                         {LanguageEnum::zht, "zht"},
                                         {LanguageEnum::en, "en"},
                                         {LanguageEnum::vi, "vi"}}) {
        for (const auto& [size, side] :
             {std::pair(Testing::Upright, "upright"), {Testing::OnItsSide, "tv"}}) {
            const QString folder = Toolkit::Format("dialogs/{0}-{1}-", code, side);
            // Opened again for each combination, so that language and size apply from the start.
            OpenShell(size, language);
            CoverWith("");
            const QString text = LocalizedDict::Ins().Localized("BIG_DIALOG_LONG", {});

            CommonDialog::Confirm(text, {});
            CommonTip::Show(text);
            Picture(folder + "confirm");
            // Outlasts the tip, so that it does not appear in the next picture.
            Advance(2);
            Click("cancel");
            NoticeDialog::Show(LocalizedDict::Ins().Localized("BIG_DIALOG_TITLE", {}),
                               (text + "\n\n").repeated(9));
            Picture(folder + "notice");
            Click("confirm");
            BigCommonDialog::Show(true, {});
            Picture(folder + "reward");
        }
    }
}

} // namespace
