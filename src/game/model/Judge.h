#pragma once

#include "engine/QiyoPosition.h"
#include "game/model/GameMode.h"
#include "game/model/GameResult.h"

namespace Game {

/// What the last move played on `pos` decided: `Mate`, `Draw` or `None`. `pos` may also be a board
/// just set up, before any move.
GameResult CheckResult(const QiyoPosition& pos, GameMode mode);

/// Repetition of the position on `pos`: 0 none, 1 one side checking perpetually (no draw), 2 a draw.
int CheckRep(const QiyoPosition& pos, GameMode mode);

} // namespace Game
