/*
 * Checks the order, removal and failure handling of client events and timers. Callbacks add words
 * to a shared string, so the final text shows what ran and in which order. Listeners whose owner
 * has ended must stay silent, and a throwing one must leave an error in the log without stopping
 * later runs.
 */
#include "app/AppTest.h"
#include "client/core/ClientEvent.h"
#include "client/core/TimerModule.h"
#include "toolkit/Time.h"

using namespace GameClient;

namespace {

class EventsAndTimersTest : public Testing::AppTest {
protected:
    Toolkit::Callback<> Note(Toolkit::Owner owner, const QString& word) {
        return {owner, [this, word] { notes += word; }};
    }
    // The flag lives in the mutable lambda and is set before the throw, so a second call passes
    // quietly.
    Toolkit::Callback<> ThrowOnce() {
        return {this, [thrown = false]() mutable {
                    if (!std::exchange(thrown, true))
                        throw std::runtime_error("boom");
                }};
    }

    QString notes;
};

TEST_F(EventsAndTimersTest, AThrowingListenerSpoilsOnlyOneFiring) {
    const ClientEvent event;
    event.Register(Note(this, "too early "));
    Start();
    Toolkit::Lifetime gone;
    const auto twice = Note(this, "a");
    for (const auto& listener : {twice, ThrowOnce(), Note(gone, "gone"), Note(this, "b"), twice})
        event.Register(listener);
    // Takes off the later of the two equal listeners, leaving a, the throwing one and b. The first
    // firing writes a and stops at the throw; the second writes a and b, giving "aab".
    event.Remove(twice);
    gone.End();

    event.Trigger();
    ExpectLoggedError("boom");
    event.Trigger();
    EXPECT_EQ(notes, "aab");
}

TEST_F(EventsAndTimersTest, TimersRunInOrderOnceAndPastAThrowingOne) {
    Start();
    TimerModule& timer = *Client::Ins->Timer;
    const qint64 now = Toolkit::Time::UnixSeconds();
    Toolkit::Lifetime gone;
    const auto removed = Note(this, "removed");
    timer.AddTimer(now + 100, Note(this, "b"));
    timer.AddTimer(now + 50, ThrowOnce());
    timer.AddTimer(now + 50, Note(this, "a"));
    timer.AddTimer(now + 50, Note(gone, "gone"));
    timer.AddTimer(now + 60, removed);
    timer.RemoveTimer(now + 60, removed);
    gone.End();
    Advance(2);
    EXPECT_EQ(notes, "");

    // As after a sleep: the wall clock has moved on, running time has not.
    Testing::VirtualClock::Get().SetUnixSeconds(now + 100);
    Advance(3);
    // b was added first, but a is due first: +50 runs before +100. The throw at +50 holds up
    // neither.
    EXPECT_EQ(notes, "ab");
    ExpectLoggedError("boom");
}

TEST_F(EventsAndTimersTest, ARepeatingTimerKeepsToTheGridOfChecks) {
    Start();
    Advance(3);
    Client::Ins->Timer->AddUpdateTimer(2.5, Note(this, "x"));
    WaitUntil([this] { return notes == "x"; });
    // The timer runs only at a check, so 2.5 seconds stretch to a little over 3: nothing new after
    // 3, a second run by 3.1.
    Advance(3);
    EXPECT_EQ(notes, "x");
    Advance(0.1);
    EXPECT_EQ(notes, "xx");
}

TEST_F(EventsAndTimersTest, ARepeatingTimerRunsOnPastAThrowingNeighbourButNotPastItsOwner) {
    Start();
    TimerModule& timer = *Client::Ins->Timer;
    Toolkit::Lifetime gone;
    const auto removed = Note(this, "removed ");
    timer.AddUpdateTimer(1, {this, [] { throw std::runtime_error("boom"); }});
    timer.AddUpdateTimer(1, Note(gone, "gone "));
    timer.AddUpdateTimer(1, Note(this, "tick "));
    timer.AddUpdateTimer(1, removed);
    timer.RemoveUpdateTimer(1, removed);
    // No timer was added with this interval; the call must change nothing.
    timer.RemoveUpdateTimer(7, removed);
    gone.End();

    WaitUntil([this] { return !notes.isEmpty(); });
    for (const QString expected : {"tick tick ", "tick tick tick "}) {
        Advance(1.1);
        EXPECT_EQ(notes, expected);
    }
    ExpectLoggedError("boom");
}

} // namespace
