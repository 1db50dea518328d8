#pragma once

#include "framework/json/Json.h"
#include "game/model/OnlineGameMode.h"

#include <map>

namespace Game {

/// A time control. Every value is in seconds.
struct TimeOption {
    /// The time controls of the online modes. A stall desk brings its own, so `StallGame` has none.
    static const std::map<OnlineGameMode, TimeOption> presets;

    TimeOption() = default;
    TimeOption(qint64 totalTime, qint64 stepTime, qint64 countDown, qint64 stepAdd)
        : TotalTime(totalTime), StepTime(stepTime), CountDown(countDown), StepAdd(stepAdd) {}
    /// The "mode" object of a stall desk: all four numbers must be there. Throws the JSON type error.
    explicit TimeOption(const JObject& json);

    bool operator==(const TimeOption&) const = default;

    /// The thinking time of one side for the whole game.
    qint64 TotalTime = 0;
    /// The longest a move may take while total time is left.
    qint64 StepTime = 0;
    /// The time of each move once the total is used up.
    qint64 CountDown = 0;
    /// Added to the side's used total whenever its clock stops.
    qint64 StepAdd = 0;
};

} // namespace Game
