#pragma once

#include "framework/json/Json.h"

#include <vector>

namespace Server {

/// What players are to be told once a change is committed: a rollback discards it with the change.
struct Outbox {
    struct Letter {
        int Player;
        JObject Frame;
        /// The desk whose robot asks, for a request; 0 for a push.
        int Desk = 0;
        int MoveCount = 0;
    };

    /// A push is numbered 0: clients read every frame of a request or a push with its number.
    void Push(int player, const QString& action, const JObject& params = {}) {
        Letters.push_back({player, {{"T", "Push"}, {"ID", 0}, {"A", action}, {"P", params}}});
    }
    /// A robot's request: it is numbered when it is sent, and its answer is a move for `desk` after
    /// `moveCount` moves.
    void Ask(int player, const QString& action, const JObject& params, int desk, int moveCount) {
        Letters.push_back({player, {{"T", "Req"}, {"A", action}, {"P", params}}, desk, moveCount});
    }

    std::vector<Letter> Letters;
};

} // namespace Server
