#pragma once

#include "client/core/BaseModule.h"
#include "toolkit/Signal.h"

#include <map>

namespace GameClient {

/// The actions that share one interval.
struct UpdateTimer {
    double lastUpdateTime = 0;
    Toolkit::Signal<> func;
};

/// Coarse timers, looked at once a second after start-up: at a second of the wall clock, which also
/// passes while the app sleeps, or every so many seconds of running time.
class TimerModule : public BaseModule {
public:
    void Init(const JObject& db, Toolkit::Callback<> cb) override;
    void Destroy() override;

    /// Runs `act` once, at the first check at or after the Unix second `date`.
    void AddTimer(qint64 date, Toolkit::Callback<> act);
    void RemoveTimer(qint64 date, const Toolkit::Callback<>& act);

    void AddUpdateTimer(float time, Toolkit::Callback<> act);
    void RemoveUpdateTimer(float time, const Toolkit::Callback<>& act);

private:
    static constexpr double checkTime = 1.0;

    void Update();
    void CheckTimer();
    void CheckUpdateTimer(double now);

    std::map<qint64, Toolkit::Signal<>> timerList;
    std::map<float, UpdateTimer> updateTimerList;
    double lastUpdateTimer = 0;
};

} // namespace GameClient
