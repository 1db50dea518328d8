#pragma once

#include "engine/QiyoPosition.h"

#include <string>

namespace Tool {

/// Whether a game could have led to this position with red to move: each king in its palace, advisors and
/// bishops on their own points, pawns never behind where they start, no more of a piece than a side
/// begins with, and neither king attacked (facing kings included).
bool CouldArise(const Game::QiyoPosition& pos);

/// The board part of a FEN text that a position and its mirror image share, for telling puzzles apart.
std::string ShapeKey(const Game::QiyoPosition& pos);

} // namespace Tool
