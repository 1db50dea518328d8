#pragma once

namespace Game {

/// What kind of game the table shows. It never leaves the device.
enum class GameMode {
    LocalAi = 0,
    LocalPvp = 1,
    LocalEndGame = 2,
    OnlinePvp = 3,
    ViewRecord = 4,
    DailyEndGame = 5,
    StallGame = 6,
    DailyEndGameSnapShot = 99,
};

} // namespace Game
