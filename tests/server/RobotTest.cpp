/*
 * Checks the robot through the referee: whatever move `Robot::Think` returns is judged on the same
 * move list, at each depth in `Rules::RobotDepths`.
 */
#include "server/model/Robot.h"
#include "server/model/Referee.h"
#include "server/model/Rules.h"

#include <gtest/gtest.h>

using namespace Server;

namespace {

const QList<int> MatingGame{33956, 17203, 34180, 18232, 13701};
/// Red checks from two squares while black steps back and forth; continuing is refused.
const QList<int> PerpetualCheck{33956, 18230, 34436, 22087, 34694, 13879,
                                34439, 14134, 34694, 13879, 34439, 14134};

TEST(RobotTest, MatesWhenItCanAndPlaysOnlyWhatTheRefereeAccepts) {
    for (const int depth : Rules::RobotDepths) {
        SCOPED_TRACE(depth);
        // The first four moves leave red to play the fifth, so a mate is one move away.
        const std::optional<int> mate = Robot::Think(MatingGame.mid(0, 4), depth);
        ASSERT_TRUE(mate);
        EXPECT_EQ(Referee::Judge(MatingGame.mid(0, 4), *mate).Ends, Result::Mate);

        const std::optional<int> escape = Robot::Think(PerpetualCheck, depth);
        ASSERT_TRUE(escape);
        EXPECT_EQ(Referee::Judge(PerpetualCheck, *escape).Is, Verdict::Accepted);
    }
}

TEST(RobotTest, HasNoMoveAfterAMateOrInAGameThatCannotBeReplayed) {
    EXPECT_EQ(Robot::Think(MatingGame, 3), std::nullopt);
    // Black's reply stands first here, so the list cannot be replayed from the opening position.
    EXPECT_EQ(Robot::Think({MatingGame[1]}, 3), std::nullopt);
}

} // namespace
