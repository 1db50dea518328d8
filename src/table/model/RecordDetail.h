#pragma once

#include "framework/json/Json.h"
#include "game/model/GameResult.h"

#include <optional>
#include <vector>

namespace UI {

/// The answer of "Record.ViewRecord": where a stored game starts, its moves, and whether the signed-in
/// player has collected it. Asked with "full", it also tells how the game ended and who played it.
struct RecordDetail {
    /// None, with the reason logged, for an answer without "collect", or, asked with `full`, without
    /// "winner" or with a "result" that names no ending.
    static std::optional<RecordDetail> Read(const JToken& reply, bool full);
    /// The moves of a list as move codes; what is no number counts as 0, which no position can play.
    static std::vector<int> Moves(const JToken& list);

    QString fen;
    std::vector<int> moveList;
    bool collect = false;
    // Only when asked with "full".
    Game::GameResult result = Game::GameResult::None;
    int winner = 0;
    JToken players;
};

} // namespace UI
