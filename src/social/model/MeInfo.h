#pragma once

#include "client/core/ClientEvent.h"
#include "social/model/ItemInfo.h"
#include "social/model/PlayerInfo.h"

namespace GameClient {

/// The signed-in player's own record.
class MeInfo : public PlayerInfo {
public:
    /// `Coin` and `Bamboo` can be read: fired at every login.
    static inline const ClientEvent EvtGetData;

    /// Binds the two currencies to their entries in the bag.
    void InitInfo();

    // Null until the first login.
    ItemInfo* Coin = nullptr;
    ItemInfo* Bamboo = nullptr;
};

} // namespace GameClient
