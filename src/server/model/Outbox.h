#pragma once

#include "framework/json/Json.h"

#include <vector>

namespace Server {

/// What players are to be told once a change is committed: a rollback discards it with the change.
struct Outbox {
    struct Letter {
        int Player;
        JObject Frame;
    };

    /// A push is numbered 0: clients read every frame of a request or a push with its number.
    void Push(int player, const QString& action, const JObject& params = {}) {
        Letters.push_back({player, {{"T", "Push"}, {"ID", 0}, {"A", action}, {"P", params}}});
    }

    std::vector<Letter> Letters;
};

} // namespace Server
