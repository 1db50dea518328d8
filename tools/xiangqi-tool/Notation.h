#pragma once

#include "engine/QiyoPosition.h"

#include <string_view>

namespace Tool {

/// The playable move that a text in the players' usual notation names: "C2=5", "H8+7", "+R-2".
///
/// It gives the piece (K A E H R C P), its file counted from the mover's right, the direction (+ forward,
/// - back, = sideways), and then the number of steps along a file or else the file it arrives on. Of two
/// like pieces on one file, "+R" is the front one and "-R" the rear one.
///
/// Throws std::runtime_error unless exactly one move fits.
int ParseNotation(const Game::QiyoPosition& pos, std::string_view text);

} // namespace Tool
