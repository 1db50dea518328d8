#pragma once

#include "framework/json/Json.h"

#include <vector>

namespace GameClient {

/// Reads a puzzle's move list, `[{"v": "14-10"}, …]`: each text is a point and a point, a file 0 to 8 from
/// the left and a row 0 to 9 from the top. Throws "Move list format error: " with the first entry that is
/// not such a move, a point off the board included.
std::vector<int> DecodeEndGameMoves(const JArray& moves);

} // namespace GameClient
