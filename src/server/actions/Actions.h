#pragma once

#include "server/game/Call.h"

namespace Server {

// Each is the list at the end of the file of the same name.
std::vector<Action> LoginActions();
std::vector<Action> UserActions();
std::vector<Action> ItemActions();
std::vector<Action> BusinessActions();
std::vector<Action> DeskActions();
std::vector<Action> GameActions();
std::vector<Action> RecordActions();
std::vector<Action> EndGameActions();
std::vector<Action> ShopActions();
std::vector<Action> FlashSalesActions();
std::vector<Action> COrderActions();
std::vector<Action> RewardActions();
std::vector<Action> ActivityActions();
std::vector<Action> MergeActions();
std::vector<Action> FriendActions();
std::vector<Action> SeasonActions();
std::vector<Action> StallActions();

/// 1 once the player has taken the first-pay offer, by paying or by a video.
int FirstPayTimes(World& world, const Player& player);

inline std::vector<std::vector<Action>> AllActions() {
    return {LoginActions(),  UserActions(),   ItemActions(),     BusinessActions(), DeskActions(),
            GameActions(),   RecordActions(), EndGameActions(),  ShopActions(),     FlashSalesActions(),
            COrderActions(), RewardActions(), ActivityActions(), MergeActions(),    FriendActions(),
            SeasonActions(), StallActions()};
}

// Shared by the modules.

/// The id of the player that the parameter names; refuses the request when there is none.
inline int ExistingPlayer(const Call& call, const QString& parameter) {
    const int id = call.Args.Int(parameter, 1);
    Require(Player::Find(call.State, id).has_value(), Messages::NoSuchPlayer);
    return id;
}

/// Leaves the desk where the player waits, or stops watching, before sitting down elsewhere. Refuses a
/// player whose game is running.
void StandUp(Call& call);

} // namespace Server
