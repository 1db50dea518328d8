/*
 * Keeps the calls that were asked for and runs them from Step, frame by frame. NextFrame,
 * AfterFrames, Delay and Repeat all go through Schedule, which notes an earliest frame and an
 * earliest time; a task runs once both are reached. Late calls sit in a signal of their own, and
 * objects to be freed in a list that is emptied last.
 */
#include "toolkit/FrameLoop.h"

#include "toolkit/Input.h"
#include "toolkit/Signal.h"
#include "toolkit/Time.h"

#include <QPointer>

#include <deque>
#include <optional>

namespace Toolkit {

namespace {

struct Task {
    Callback<> call;
    qint64 dueFrame;
    double dueTime;
    std::optional<double> interval;
};

// A deque keeps the running task in place while it adds others.
std::deque<Task> tasks;
Signal<> lateCalls;
std::vector<QPointer<QObject>> destroyed;
qint64 frame = 0;
double frameStart = 0;
double frameDelta = 0;

void Schedule(Callback<> call, int frames, double seconds, std::optional<double> interval = {}) {
    // At least one frame ahead: a call asked for in frame 7 runs in frame 8 at the earliest, even
    // without a delay.
    tasks.push_back({std::move(call), frame + std::max(frames, 1), Time::Now() + seconds, interval});
}

void RunIfDue(Task& task) {
    // Sums of seconds are inexact; without the slack a call due right now could slip by a frame.
    constexpr double slack = 1e-7;
    if (frame < task.dueFrame || frameStart + slack < task.dueTime)
        return;

    // The copy is what runs, because a one-off's own call is emptied first to mark the task as
    // finished.
    const Callback<> call = task.call;
    if (!task.interval)
        task.call = {};
    else if ((task.dueTime += *task.interval) < frameStart)
        task.dueTime = frameStart + *task.interval;
    Guard(call);
}

} // namespace

void FrameLoop::Step() {
    const double now = Time::Now();
    frameDelta = now - frameStart;
    frameStart = now;
    ++frame;

    Input::BeginFrame();

    // The count is taken beforehand, so tasks added by a running call wait for the next frame.
    // Nothing is erased until the loop is over, which keeps the indices valid.
    for (size_t i = 0, count = tasks.size(); i < count; ++i)
        RunIfDue(tasks[i]);
    // A call whose owner has ended counts as empty too, so abandoned tasks leave here along with
    // finished ones.
    std::erase_if(tasks, [](const Task& task) { return !task.call; });

    lateCalls.FireGuarded();
    FreeDestroyed();
}

void FrameLoop::FreeDestroyed() {
    while (!destroyed.empty()) {
        // A destructor may hand in further objects; they land in the emptied list, and the outer
        // loop takes them as well. An object deleted in the meantime reads as null here.
        for (const QPointer<QObject>& object : std::exchange(destroyed, {}))
            delete object.data();
    }
}

double FrameLoop::Delta() {
    return frameDelta;
}

void FrameLoop::FreeLater(QObject* object) {
    destroyed.emplace_back(object);
}

void NextFrame(Callback<> call) {
    Schedule(std::move(call), 1, 0);
}

void AfterFrames(int frames, Callback<> call) {
    Schedule(std::move(call), frames, 0);
}

void Delay(double seconds, Callback<> call) {
    Schedule(std::move(call), 1, seconds);
}

void Repeat(double firstAfter, double interval, Callback<> call) {
    Schedule(std::move(call), 1, firstAfter, interval);
}

void EveryFrame(Callback<> call) {
    Repeat(0, 0, std::move(call));
}

void EveryFrameLate(Callback<> call) {
    lateCalls.Add(std::move(call));
}

} // namespace Toolkit
