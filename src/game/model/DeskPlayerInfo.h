#pragma once

#include "social/model/PlayerInfo.h"

namespace Game {

/// One seat of a server desk. Every key is optional: what is missing or of another kind takes its
/// default.
class DeskPlayerInfo : public GameClient::PlayerInfo {
public:
    /// An empty seat whose player is online.
    DeskPlayerInfo() = default;
    explicit DeskPlayerInfo(const JObject& json);

    /// 0 red, 1 black.
    int Side = 0;
    bool Ready = false;
    bool Online = true;
    bool Robot = false;
    int Score = 0;
    int Coin = 0;
    /// Seconds of the clock used so far.
    int TimeUsed = 5;
    /// Milliseconds used in the running move.
    int StepUsed = 1500;
};

} // namespace Game
