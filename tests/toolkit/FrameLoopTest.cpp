/*
 * Steps a frame loop by hand and compares the words that callbacks leave in notes with the
 * expected order. Each callback is bound to an owner, often the fixture itself, and some tests end
 * that owner to see its work go.
 */
#include "toolkit/FrameLoop.h"

#include "support/Test.h"
#include "toolkit/Sequence.h"
#include "toolkit/Signal.h"

using namespace Toolkit;

namespace {

class FrameLoopTest : public Testing::Test {
protected:
    Callback<> Note(Owner owner, const QString& word) {
        return {owner, [this, word] { notes += word; }};
    }

    QString notes;
};

TEST_F(FrameLoopTest, CallsComeWhenDueAndLateCallsLast) {
    EveryFrameLate(Note(this, "."));
    Delay(0.06, Note(this, "d"));
    AfterFrames(2, Note(this, "2"));
    NextFrame({this, [this] { NextFrame(Note(this, "n")); }});
    Repeat(0.02, 0.04, Note(this, "r"));

    // The result fits frames of 20 ms: r is due at 20, 60 and 100 ms, in frames 1, 3 and 5, and d
    // at 60 ms, in frame 3. The nested call waits one frame more, so n comes in frame 2.
    StepFrames(5);
    EXPECT_EQ(notes, "r.2n.dr..r.");
}

TEST_F(FrameLoopTest, ARepeatDoesNotMakeUpForSleep) {
    Repeat(1, 1, Note(this, "r"));
    Step(60'000);
    // The next run is counted from the late one, so 0.9 s after it is still too early.
    Advance(0.9);
    EXPECT_EQ(notes, "r");
    Advance(0.1);
    EXPECT_EQ(notes, "rr");
}

TEST_F(FrameLoopTest, WorkEndsWithItsOwnerAndWithTheOwnersParent) {
    Lifetime child(this);
    auto gone = std::make_unique<Lifetime>();
    NextFrame(Note(*gone, "gone"));
    NextFrame(Note(child, "child"));
    gone.reset();
    EndOwnedWork();

    NextFrame(Note(child, "afterwards"));
    Step();
    EXPECT_EQ(notes, "afterwards");
}

TEST_F(FrameLoopTest, AThrowingCallRunsOnceAndHarmsNoOther) {
    NextFrame({this, [] { throw std::runtime_error("boom"); }});
    NextFrame(Note(this, "next"));
    Step();
    ExpectLoggedError("boom");
    Step();
    EXPECT_EQ(notes, "next");
}

TEST_F(FrameLoopTest, ListenersMayChangeWhileTheyAreWalked) {
    Signal<> signal;
    Lifetime doomed;
    const Callback<> removed = Note(this, "removed ");
    signal.Add({this, [&] {
                    signal.Remove(removed);
                    signal.Add(Note(this, "added "));
                    doomed.End();
                }});
    signal.Add(removed);
    signal.Add(Note(doomed, "doomed "));

    signal();
    // The walk under way still reaches the removed listener, but neither the new one nor the one
    // whose owner ended.
    EXPECT_EQ(std::exchange(notes, {}), "removed ");
    signal();
    EXPECT_EQ(notes, "added ");
}

TEST_F(FrameLoopTest, ASequenceKeepsItsScheduleThroughALongFrame) {
    double value = 0;
    const auto set = [&](double tweened) { value = tweened; };
    Sequence(this)
        .Tween(0, 10, 1, set)
        .Call([&] { notes += QString::number(value); })
        .Wait(1)
        .Tween(10, 30, 1, set, QEasingCurve::Linear);

    // The first tween ends at 1 s and the wait at 2 s, which leaves half of the last tween: 10 +
    // 20 * 0.5 = 20.
    Step(2500);
    EXPECT_EQ(notes, "10");
    EXPECT_NEAR(value, 20, 1e-6);
}

TEST_F(FrameLoopTest, ASequenceStopsWhereItsOwnerEnds) {
    Sequence(this).Call([this] { EndOwnedWork(); }).Call([this] { notes += "too late"; });
    StepFrames(2);
    EXPECT_EQ(notes, "");
}

TEST(FormatTest, FillsEachPlaceholderOnce) {
    // Inserted text is not scanned again, and placeholders without an argument stay as they are.
    EXPECT_EQ(Format("{1}{0}{1} {2} {x}", "{1}", 7), "7{1}7 {2} {x}");
}

} // namespace
