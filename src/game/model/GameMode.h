#pragma once

#include <QObject>

namespace Game {

// A namespace of its own is what lets a template write `GameMode.LocalAi`.
namespace Modes {
Q_NAMESPACE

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
Q_ENUM_NS(GameMode)

} // namespace Modes

using Modes::GameMode;

} // namespace Game
