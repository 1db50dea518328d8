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
std::vector<Action> SeasonActions();

inline std::vector<std::vector<Action>> AllActions() {
    return {LoginActions(), UserActions(),   ItemActions(),    BusinessActions(), DeskActions(),
            GameActions(),  RecordActions(), EndGameActions(), SeasonActions()};
}

} // namespace Server
