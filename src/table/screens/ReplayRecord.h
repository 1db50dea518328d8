#pragma once

#include "game/screens/Qiyo.h"

#include <optional>

namespace UI {

/// How many moves the game's record prescribes; none when the game has no record or its record no moves.
inline std::optional<int> RecordMoveCount() {
    const auto& info = Game::Qiyo::GameInfo;
    if (!info || !info->Record || !info->Record->MoveList)
        return std::nullopt;
    return int(info->Record->MoveList->size());
}

} // namespace UI
