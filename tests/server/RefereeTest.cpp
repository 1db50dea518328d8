/*
 * Judges sample games with the Referee and checks the seconds that a TimeControl allows and books.
 * The games are lists of move numbers, cut with mid() into the moves already played and the one to
 * judge. Expectations follow from the arguments alone, so no server takes part.
 */
#include "server/model/Referee.h"

#include <gtest/gtest.h>

using namespace Server;

namespace {

const QList<int> MatingGame{33956, 17203, 34180, 18232, 13701};
// Counting from 0, moves 4 to 7 come again as 8 to 11, so playing move 4 after all twelve starts a
// third round.
const QList<int> PerpetualCheck{33956, 18230, 34436, 22087, 34694, 13879,
                                34439, 14134, 34694, 13879, 34439, 14134};
/// Both left knights go out and back twice, checking nothing.
const QList<int> KnightShuffle{42436, 21812, 50341, 13397, 42436, 21812, 50341, 13397};

TEST(RefereeTest, JudgesEachMoveByTheRulesAlone) {
    const struct {
        const char* what;
        QList<int> before;
        int move;
        Verdict::Kind is;
        Result ends;
    } cases[] = {
        {"an opening move", {}, MatingGame[0], Verdict::Accepted, Result::None},
        {"black's move first", {}, MatingGame[1], Verdict::Illegal, Result::None},
        {"no move", {}, 0, Verdict::Illegal, Result::None},
        {"mate", MatingGame.mid(0, 4), MatingGame[4], Verdict::Accepted, Result::Mate},
        {"a third check of the same cycle", PerpetualCheck, PerpetualCheck[4], Verdict::PerpetualCheck,
         Result::None},
        {"the checked side repeating", PerpetualCheck.mid(0, 11), PerpetualCheck[11], Verdict::Accepted,
         Result::None},
        {"a third repetition without checks", KnightShuffle.mid(0, 7), KnightShuffle[7], Verdict::Accepted,
         Result::Draw},
        {"a second repetition", KnightShuffle.mid(0, 3), KnightShuffle[3], Verdict::Accepted, Result::None},
    };
    for (const auto& [what, before, move, is, ends] : cases) {
        const Verdict verdict = Referee::Judge(before, move);
        EXPECT_EQ(verdict.Is, is) << what;
        EXPECT_EQ(verdict.Ends, ends) << what;
    }
    // After the mate no move is left, while the position before it must still yield one.
    EXPECT_FALSE(Referee::AnyMove(MatingGame).has_value());
    EXPECT_TRUE(Referee::AnyMove(MatingGame.mid(0, 4)).has_value());
}

TEST(RefereeTest, ClocksAllowTheStepTimeThenTheRestOfTheTotalAndACountdown) {
    const TimeControl fiveMinutes = TimeControl::Of(Normal5);
    EXPECT_EQ(fiveMinutes.StepLimit(0), 30);
    // The argument is the time already used: of 300 seconds 20 are left, and the countdown of 30
    // follows them.
    EXPECT_EQ(fiveMinutes.StepLimit(280), 20 + 30);
    EXPECT_EQ(fiveMinutes.StepLimit(300), 30);
    // Booking stops at the total: 280 + 40 would be 320, but 300 is kept.
    EXPECT_EQ(fiveMinutes.Book(280, 40), 300);
    EXPECT_EQ(fiveMinutes.Book(300, 25), 300);
    EXPECT_EQ(fiveMinutes.Book(100, 12), 112);
    EXPECT_EQ(TimeControl::Of(Normal10).StepLimit(0), 60);
    EXPECT_EQ(TimeControl::Of(RankMode).StepLimit(0), 90);
}

} // namespace
