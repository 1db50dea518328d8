#pragma once

#include "social/model/FullPlayerInfo.h"

#include <memory>
#include <vector>

namespace GameClient {

/// A player of one of the social lists. The list and its cells share it, so that what a press changes
/// (a follow, a gift) stays with the row when the cell goes on to show another.
using PlayerRow = std::shared_ptr<FullPlayerInfo>;

/// The rows of a reply that lists players. One that names no player is left out, with a line in the log.
std::vector<PlayerRow> ReadPlayerRows(const JToken& reply);

} // namespace GameClient
