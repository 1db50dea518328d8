#pragma once

#include "engine/QiyoPosition.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace Game {

/// The codes of move texts separated by blanks: "77-47 70-62".
inline std::vector<int> Moves(const std::string& texts) {
    std::vector<int> codes;
    std::istringstream words(texts);
    for (std::string word; words >> word;)
        codes.push_back(QiyoUtil::ConvertMV(word));
    return codes;
}

inline std::vector<int> Listed(const MoveList& list) {
    return {list.begin(), list.end()};
}

inline void Play(QiyoPosition& pos, const std::string& texts) {
    for (int mv : Moves(texts))
        ASSERT_TRUE(pos.legalMove(mv) && pos.makeMove(mv)) << mv << " in " << pos.GenerateFen();
}

/// From the start position, each side brings a knight out and back.
inline const std::string KNIGHTS_OUT_AND_BACK = "79-67 70-62 67-79 62-70";

} // namespace Game
