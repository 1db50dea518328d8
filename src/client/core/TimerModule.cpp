/*
 * Checks two maps of timers from a callback on every frame, which goes on to the work only when
 * more than checkTime has passed and the client is inited. Date timers leave their map when they
 * are due, while interval timers stay and are stamped with the time of their run. Actions under
 * the same key share one signal.
 */
#include "client/core/TimerModule.h"

#include "client/core/Client.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Time.h"

namespace GameClient {

using namespace Toolkit;

void TimerModule::Init(const JObject&, Callback<> cb) {
    EveryFrame({this, [this] { Update(); }});
    cb();
}

void TimerModule::Destroy() {
    timerList.clear();
    updateTimerList.clear();
}

void TimerModule::AddTimer(qint64 date, Callback<> act) {
    timerList[date].Add(std::move(act));
}

void TimerModule::RemoveTimer(qint64 date, const Callback<>& act) {
    // The lookup creates an empty entry for an unknown date, which the test below erases again.
    timerList[date].Remove(act);
    if (timerList[date].IsEmpty())
        timerList.erase(date);
}

void TimerModule::AddUpdateTimer(float time, Callback<> act) {
    updateTimerList[time].func.Add(std::move(act));
}

void TimerModule::RemoveUpdateTimer(float time, const Callback<>& act) {
    updateTimerList[time].func.Remove(act);
    if (updateTimerList[time].func.IsEmpty())
        updateTimerList.erase(time);
}

void TimerModule::Update() {
    const double now = Time::Now();
    if (!Client::IsInited() || now - lastUpdateTimer <= checkTime)
        return;
    lastUpdateTimer = now;
    CheckTimer();
    CheckUpdateTimer(now);
}

// Both checks collect what is due before they run any of it, because an action may add or remove timers.

void TimerModule::CheckTimer() {
    std::vector<Signal<>> due;
    // The map is sorted by date, so the loop ends at the first entry that is not due.
    while (!timerList.empty() && timerList.begin()->first <= Time::UnixSeconds())
        due.push_back(std::move(timerList.extract(timerList.begin()).mapped()));
    for (const Signal<>& actions : due)
        actions.FireGuarded();
}

void TimerModule::CheckUpdateTimer(double now) {
    std::erase_if(updateTimerList, [](const auto& entry) { return entry.second.func.IsEmpty(); });

    std::vector<Signal<>> due;
    for (auto& [interval, timer] : updateTimerList) {
        // A new interval starts from 0, not from the moment it was added: one of 60 seconds added
        // at 500 is due at the next check.
        if (interval < now - timer.lastUpdateTime) {
            timer.lastUpdateTime = now;
            // This is a copy, because an action may remove its timer and so erase the entry.
            due.push_back(timer.func);
        }
    }
    for (const Signal<>& actions : due)
        actions.FireGuarded();
}

} // namespace GameClient
