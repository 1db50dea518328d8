#pragma once

#include "game/model/GameMode.h"

#include <memory>

namespace UI {

/// What a kind of game does at the moments the table reports. Every hook does nothing unless a mode gives
/// it a use; the table makes a new state for each game it sets up.
class GameEventState {
public:
    virtual ~GameEventState() = default;

    /// The first move of a game has been played on the table.
    virtual void firstStep() {}
    /// The table closes while its game is running and has moves.
    virtual void leaveWhilePlaying() {}
    virtual void win() {}
    virtual void lose() {}
    virtual void draw() {}
    virtual void hint() {}
    virtual void restart() {}
    virtual void undo() {}
    // The buttons of the result dialogs.
    virtual void over_ad() {}
    virtual void over_restart() {}
    virtual void over_nextLevel() {}
    virtual void over_close() {}

    static std::unique_ptr<GameEventState> ForMode(Game::GameMode mode);
};

/// Games against the computer and between two people on one device.
class LocalGameEventState : public GameEventState {};

/// Endgame puzzles and the daily endgame.
class EndGameEventState : public GameEventState {};

inline std::unique_ptr<GameEventState> GameEventState::ForMode(Game::GameMode mode) {
    using enum Game::GameMode;
    switch (mode) {
    case LocalAi:
    case LocalPvp:
        return std::make_unique<LocalGameEventState>();
    case LocalEndGame:
    case DailyEndGame:
        return std::make_unique<EndGameEventState>();
    default:
        return std::make_unique<GameEventState>();
    }
}

} // namespace UI
