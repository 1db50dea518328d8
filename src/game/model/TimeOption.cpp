/*
 * Holds the preset time controls by online mode and reads a desk's own control from JSON.
 */
#include "game/model/TimeOption.h"

namespace Game {

// The numbers stand for total, step, countdown and addition: Normal5 has 300 seconds, 30 a move.
const std::map<OnlineGameMode, TimeOption> TimeOption::presets = {
    {OnlineGameMode::Rank, {1200, 90, 30, 0}},    {OnlineGameMode::Normal5, {300, 30, 30, 0}},
    {OnlineGameMode::Normal10, {600, 60, 30, 0}}, {OnlineGameMode::Normal20, {1200, 90, 30, 0}},
    {OnlineGameMode::Friend, {1200, 90, 30, 0}},  {OnlineGameMode::SeasonMatch, {1200, 90, 30, 0}},
};

TimeOption::TimeOption(const JObject& json)
    : TotalTime(json["totalTime"].AsLong()), StepTime(json["stepTime"].AsLong()),
      CountDown(json["countDown"].AsLong()), StepAdd(json["stepAdd"].AsLong()) {}

} // namespace Game
