/*
 * Checks the season tier icon, its stars and progress bar, and the dialog that explains the rules.
 * The icon's animation is tested against a second icon that is set straight to the final score, so
 * both must end in the same state. The other tests take pictures in four languages and walk the
 * dialog with a remote's keys.
 */
#include "app/AppTest.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "online/screens/RankIcon.h"
#include "online/screens/RankStar.h"
#include "online/screens/ScoreRuleDialog.h"
#include "support/Remote.h"

using namespace UI;

namespace {

class SeasonTiersTest : public Testing::AppTest {
protected:
    /// The visible stars, as * for lit and . for grey, after a + when they are the second row.
    static QString Stars(RankIcon* icon) {
        // The last star is used only when the second row shows, so its visibility decides the plus
        // sign. Hidden stars are left out: "****." means five visible, four of them lit.
        const auto stars = Toolkit::GetComponentsInChildren<RankStar>(icon);
        QString row = stars.back()->isVisible() ? "+" : "";
        for (RankStar* star : stars) {
            if (star->isVisible())
                row += star->property("lightStar").value<QQuickItem*>()->isVisible() ? '*' : '.';
        }
        return row;
    }
    static Toolkit::Image* Part(RankIcon* icon, const char* name) {
        return icon->property(name).value<Toolkit::Image*>();
    }
};

TEST_F(SeasonTiersTest, AChangeOfScoreEndsOnTheNewTierStarsAndProgress) {
    Start();
    const auto icons = Toolkit::GetComponentsInChildren<RankIcon>(Build("Row { RankIcon {} RankIcon {} }"));
    RankIcon *animated = icons.at(0), *still = icons.at(1);

    // Each case is a score, its change, and the stars and bar fill expected at the end. The
    // results below 550 fit steps of 50 points: 200 + 20 is 20 points past 200, so 20 / 50 = 0.4,
    // and 240 + 20 is 10 past 250, so 0.2.
    const std::tuple<int, int, QString, double> cases[] = {
        {200, 20, "****.", 0.4},                           // within a step
        {240, 20, "+.....", 0.2},                          // up, into the second row
        {260, -20, "****.", 0.8},                          // and back
        {540, 20, ".....", 0.1},                           // into the next tier
        {560, -20, "+*****", 0.8},                         // and back
        {10, 350, "+**...", 0.2},                          // over several steps
        {460, 100, ".....", 0.1},                          // over several, to a step without stars
        {660, -300, "+**...", 0.2}, {10, -30, ".....", 0}, // below the table
        {8240, 30, "+*****", 1},                           // beyond it
    };
    for (const auto& [score, change, stars, progress] : cases) {
        SCOPED_TRACE(std::to_string(score) + " by " + std::to_string(change));
        // One icon jumps to the result while the other starts from the old score and animates the
        // change; a second is enough for it to finish.
        still->SetRankIcon(score + change);
        animated->SetRankIcon(score);
        animated->ChangeSliderByEndGame(change);
        Advance(1);
        for (RankIcon* icon : icons) {
            EXPECT_EQ(Stars(icon), stars);
            EXPECT_NEAR(Part(icon, "scoreSlider")->FillAmount(), progress, 1e-6);
        }
        EXPECT_TRUE(Part(animated, "rankIcon")->GetSprite() == Part(still, "rankIcon")->GetSprite());
    }

    animated->SetRankIcon(540);
    animated->ChangeSliderByEndGame(20);
    Advance(0.2);
    EXPECT_EQ(Stars(animated), "+*****") << "the tier changes only when the bar is full";
    // Set while the change from 540 is still running. If that animation went on, it would
    // overwrite the stars of the new score.
    animated->SetRankIcon(100);
    Advance(1);
    EXPECT_EQ(Stars(animated), "**...") << "a new score must end the old one's animation";
}

TEST_F(SeasonTiersTest, EveryTierAndBothRulesInEveryLanguage) {
    for (const auto& [language, expert] :
         {std::pair("zh", "高手"), {"zht", "高手"}, {"en", "Expert"}, {"vi", "Cao thủ"}}) {
        for (const bool tv : {false, true}) {
            StartLoggedIn({.options = {.tv = tv}, .language = language});
            EXPECT_EQ(GameClient::Defines::GetSeasonRankNameByScore(2000), expert);
            const QString name = QString("ranks/") + language + (tv ? "-tv-" : "-upright-");

            for (const int type : {ScoreRuleDialog::RankRules, ScoreRuleDialog::ScoreRules}) {
                ScoreRuleDialog::Show(type);
                Picture(name + (type == ScoreRuleDialog::RankRules ? "rank-rules" : "score-rules"));
                // Closed after its picture, so that the next kind of rules opens on its own.
                Get<ScoreRuleDialog>("ScoreRuleDialog")->Close();
            }
        }
        ModMenu::Ins->setVisible(false);
        // Ten icons in two rows of five, the second row compact. The scores repeat after five, so
        // each column shows one score in both forms.
        QQuickItem* sheet = Build(R"(Rectangle { color: Theme.paper; Grid {
            anchors.centerIn: parent; columns: 5; rowSpacing: 80
            Repeater { model: 10; RankIcon { required property int index; compact: index > 4; width: 254; scale: 0.85 } }
        } })");
        const int scores[] = {120, 990, 2900, 4180, 8100};
        for (int i = 0; RankIcon * icon : Toolkit::GetComponentsInChildren<RankIcon>(sheet))
            icon->SetRankIcon(scores[i++ % 5]);
        Picture(QString("ranks/") + language + "-tiers");
    }
}

TEST_F(SeasonTiersTest, TheRemoteScrollsToTheLastTitleAndClosesTheRules) {
    StartLoggedIn({.options = {.tv = true}, .language = "en"});
    ScoreRuleDialog::Show(ScoreRuleDialog::ScoreRules);
    Advance(0.5);
    const QQuickItem* pane = Get("titles");
    // A title counts as in view when a point just inside its top left corner lies within the pane.
    const auto inView = [pane](const QString& text) {
        return pane->contains(Get(text)->mapToItem(pane, {1, 1}));
    };
    // The last title must start out of view, or the scrolling below would show nothing.
    EXPECT_FALSE(inView("Emperor"));

    Testing::Remote::WalkTo("titles");
    // The limit of 20 presses ends the loop when the title never comes into view; the check after
    // it then fails.
    for (int presses = 0; presses < 20 && !inView("Emperor"); ++presses)
        Press(Qt::Key_Down);
    EXPECT_TRUE(inView("Emperor") && inView(">=8000") && inView(">8000"));

    for (int presses = 0; presses < 20 && !Testing::Remote::IsOn("close"); ++presses)
        Press(Qt::Key_Up);
    Press(Qt::Key_Return);
    Advance(0.5);
    EXPECT_FALSE(Sees("Score Titles"));
}

} // namespace
