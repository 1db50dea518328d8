/*
 * Checks QiyoTimer, which times the moves of one player, and the TimeOption rules it works by. The
 * clock asks a function for the rule in force, TurnStart and TurnEnd enclose a move, and Set and
 * Restore take over numbers from outside. Time is virtual and moves only through Wait, so the
 * tables can expect exact seconds. Totals and limits are in seconds, elapsed time is given in
 * milliseconds.
 */
#include "game/model/QiyoTimer.h"
#include "support/Test.h"

using namespace Game;

namespace {

const TimeOption Normal5 = TimeOption::presets.at(OnlineGameMode::Normal5);
const TimeOption Normal10 = TimeOption::presets.at(OnlineGameMode::Normal10);
/// A stall desk's rule, with an addition at every move.
const TimeOption Stall{300, 30, 30, 5};

class ClockTest : public Testing::Test {
protected:
    static QiyoTimer Clock(std::optional<TimeOption> option) {
        // The option is captured by value, so the timer can be returned while the parameter goes
        // away.
        return QiyoTimer([option] { return option; });
    }
    static void Wait(qint64 millis) { Testing::VirtualClock::Get().Advance(millis); }
};

// A move has a limit: the step time, or less once the rest of the total and one countdown do not
// reach that far. With Normal10 and 590 used, 10 + 30 = 40 is left instead of 60. Elapsed time is
// rounded up to whole seconds, and reaching the limit is already a timeout. A move in time is
// added to the total, which is capped: 590 + 15 gives 600. A timed-out move adds nothing, so 595
// stays 595.
TEST_F(ClockTest, AMoveIsBookedAgainstTheTotalOrTimesOut) {
    const struct {
        TimeOption option;
        qint64 usedBefore, moveMillis;
        qint64 stepLimit, usedAfter;
        bool timedOut;
    } cases[] = {
        {Normal10, 0, 1, 60, 1, false},          // a part of a second counts whole
        {Normal10, 0, 30'000, 60, 30, false},    //
        {Normal10, 0, 59'200, 60, 0, true},      // counts as 60 s, which is the limit
        {Normal5, 280, 40'000, 50, 300, false},  // the rest of the total and one countdown
        {Normal10, 590, 15'000, 40, 600, false}, //
        {Normal10, 595, 36'000, 35, 595, true},  //
        {Normal10, 600, 20'000, 30, 600, false}, // on the countdown the total stays used up
        {Normal10, 600, 30'000, 30, 600, true},  //
        {Stall, 0, 10'000, 30, 15, false},       // the addition counts as used
        {Stall, 300, 10'000, 30, 305, false},    // also on the countdown
    };
    for (const auto& [option, usedBefore, moveMillis, stepLimit, usedAfter, timedOut] : cases) {
        QiyoTimer clock = Clock(option);
        // Set comes before TurnStart, since the limit of the step depends on how much of the total
        // has been used.
        clock.Set(usedBefore);
        clock.TurnStart();
        EXPECT_EQ(clock.StepLimit, stepLimit) << usedBefore << " " << moveMillis;
        Wait(moveMillis);
        // The log keeps the lines of earlier rows, so only the difference counts. CheckTimeOut is
        // called in between as well, which shows that it does not log the same timeout twice.
        const qsizetype timeOuts = LogLines().count("超时");
        clock.TurnEnd(true);

        EXPECT_EQ(clock.TotalTimeUsed, usedAfter) << usedBefore << " " << moveMillis;
        EXPECT_EQ(clock.CheckTimeOut(), timedOut) << usedBefore << " " << moveMillis;
        EXPECT_EQ(clock.StepStart, 0) << "stopped";
        EXPECT_EQ(LogLines().count("超时") - timeOuts, timedOut ? 1 : 0) << usedBefore << " " << moveMillis;
    }
}

// Both plates round the elapsed time up: 10.5 s count as 11, leaving 49 of 60 and 589 of 600, or
// 09:49. Until the total is used up the countdown is kept out of the display: with 280 of 300 used
// and 10 s gone both show 10, although the limit is 50. After 40 s the total is gone and the same
// 10 is what remains of the countdown.
TEST_F(ClockTest, ThePlatesShowWhatIsLeftWhileTheClockRuns) {
    const struct {
        TimeOption option;
        qint64 usedBefore, elapsedMillis;
        QString stepTimeRemain, timeRemain;
        bool countDown;
    } cases[] = {
        {Normal10, 0, 10'500, "00:49", "09:49", false}, {Normal5, 280, 10'000, "00:10", "00:10", false},
        {Normal5, 280, 40'000, "00:10", "00:10", true}, // 40 s into a 50 s move: the countdown's last 10
        {Normal5, 280, 55'000, "00:00", "00:00", true}, {Normal10, 600, 5'000, "00:25", "00:25", true},
    };
    for (const auto& [option, usedBefore, elapsedMillis, stepTimeRemain, timeRemain, countDown] : cases) {
        QiyoTimer clock = Clock(option);
        clock.Set(usedBefore);
        clock.TurnStart();
        Wait(elapsedMillis);
        EXPECT_EQ(clock.StepTimeRemainStr(), stepTimeRemain) << usedBefore << " " << elapsedMillis;
        EXPECT_EQ(clock.TimeRemainStr(), timeRemain) << usedBefore << " " << elapsedMillis;
        EXPECT_EQ(clock.IsCountDown(), countDown) << usedBefore << " " << elapsedMillis;
    }
}

TEST_F(ClockTest, AStoppedClockShowsTheNextMovesAllowance) {
    QiyoTimer clock = Clock(Normal10);
    EXPECT_EQ(clock.StepTimeRemain(), 60);
    EXPECT_EQ(clock.TimeRemain(), 600);

    clock.Set(580);
    // Shows the 20 left of the total while the limit is already 50, because the countdown of 30 is
    // added to the limit but not to the display.
    EXPECT_EQ(clock.StepTimeRemain(), 20);
    EXPECT_EQ(clock.StepLimit, 50);

    clock.Set(600);
    EXPECT_EQ(clock.StepTimeRemain(), 30) << "the countdown";
    EXPECT_EQ(clock.TimeRemain(), 30);

    clock.TurnStart();
    // Exactly the countdown, which is enough for a timeout.
    Wait(30'000);
    EXPECT_TRUE(clock.CheckTimeOut());
    EXPECT_EQ(clock.StepTimeRemain(), 0);
    EXPECT_EQ(clock.TimeRemain(), 0);
    EXPECT_TRUE(clock.CheckTimeOut()) << "until the next move starts";

    // Begins a fresh step without a TurnEnd. TurnStart leaves a running clock alone, so the
    // timeout must have stopped this one.
    clock.TurnStart();
    EXPECT_FALSE(clock.CheckTimeOut());
    EXPECT_EQ(clock.StepTimeRemain(), 30);
}

TEST_F(ClockTest, StartingARunningClockOrStoppingAStoppedOneChangesNothing) {
    QiyoTimer clock = Clock(Normal10);
    // Nothing is running, so there is no move to book.
    clock.TurnEnd(true);
    EXPECT_EQ(clock.TotalTimeUsed, 0);

    clock.TurnStart();
    const qint64 started = clock.StepStart;
    Wait(5'000);
    // A second start must not move StepStart, or the first 5 seconds of the move would be lost.
    clock.TurnStart();
    EXPECT_EQ(clock.StepStart, started);
    clock.TurnEnd(true);
    // The move has been booked by the first call; booking it twice would give 10.
    clock.TurnEnd(true);
    EXPECT_EQ(clock.TotalTimeUsed, 5);
}

TEST_F(ClockTest, TheServersNumbersSetTheClock) {
    QiyoTimer clock = Clock(Normal10);
    // The second number is the time the current step has already taken; 0 means that no step is
    // running.
    clock.Restore(100, 0);
    EXPECT_EQ(clock.StepStart, 0) << "stopped";
    EXPECT_EQ(clock.TotalTimeUsed, 100);

    clock.Restore(100, 2'500);
    // 2500 ms count as 3 s, which leaves 600 - 100 - 3 = 497.
    EXPECT_EQ(clock.StepTimeUsed(), 3);
    EXPECT_EQ(clock.TimeRemain(), 497);

    // A move's answer brings the used total and keeps the step running.
    clock.Set(590);
    EXPECT_EQ(clock.StepTimeUsed(), 3);
    EXPECT_EQ(clock.StepLimit, 40);
    // The new total applies at once to the running step: 600 - 590 = 10, less the 3 s already
    // counted.
    EXPECT_EQ(clock.TimeRemain(), 7);

    // With the second number given, the step time is replaced too and begins again at 0.
    clock.Set(590, 0);
    EXPECT_EQ(clock.StepTimeUsed(), 0);
}

TEST_F(ClockTest, WithoutATimeControlNothingRuns) {
    // An empty option means a game without a time limit. Starting such a clock has no effect, so
    // no amount of waiting leads to a timeout or to booked time.
    QiyoTimer clock = Clock(std::nullopt);
    clock.TurnStart();
    Wait(100'000);
    EXPECT_FALSE(clock.CheckTimeOut());
    clock.TurnEnd(true);
    EXPECT_EQ(clock.StepStart, 0);
    EXPECT_EQ(clock.TotalTimeUsed, 0);
    EXPECT_EQ(clock.TimeRemain(), 0);
    EXPECT_EQ(clock.StepTimeRemain(), 0);
    EXPECT_FALSE(QiyoTimer().Option());
}

TEST_F(ClockTest, TheTimeControlInForceIsAskedForEachTime) {
    TimeOption rule = Stall;
    // Captures by reference, so the change to rule below is visible to a clock that already
    // exists. A clock that kept a copy would still answer 300.
    QiyoTimer clock([&rule] { return rule; });
    rule.TotalTime = 600;
    EXPECT_EQ(clock.TimeRemain(), 600);
}

TEST(ClockText, MinutesAndSecondsHaveTwoDigitsAtLeast) {
    // Minutes are not carried into hours: 6000 s give 100 minutes.
    for (const auto& [seconds, text] : {std::pair<qint64, QString>(0, "00:00"),
                                        {59, "00:59"},
                                        {65, "01:05"},
                                        {600, "10:00"},
                                        {6000, "100:00"}})
        EXPECT_EQ(QiyoTimer::FormatToMinSecond(seconds), text);
}

TEST(TimeOptionTest, AStallDeskRuleNeedsAllFourNumbers) {
    const JObject rule{{"totalTime", 900}, {"stepTime", 60}, {"countDown", 20}, {"stepAdd", 5}};
    EXPECT_EQ(TimeOption(rule), TimeOption(900, 60, 20, 5));
    for (const char* key : {"totalTime", "stepTime", "countDown", "stepAdd"}) {
        // Each copy differs from the valid rule in one key, so an exception can only come from
        // that key. A number written as text is refused just like an absent one.
        JObject text = rule.Copy();
        text[key] = "60";
        JObject missing = rule.Copy();
        missing.Remove(key);
        EXPECT_THROW(TimeOption{text}, Tessel::Data::Json::JInvalidTypeException) << key;
        EXPECT_THROW(TimeOption{missing}, Tessel::Data::Json::JInvalidTypeException) << key;
    }
    // A stall desk brings its own numbers, so there is no preset to fall back on.
    EXPECT_FALSE(TimeOption::presets.contains(OnlineGameMode::StallGame));
}

} // namespace
