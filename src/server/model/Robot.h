#pragma once

#include "server/base/Database.h"

#include <QList>

#include <optional>

namespace Server {

class World;

/// How the server's robots choose their moves: with the engine's own search.
namespace Robot {

/// How deep the robot of a desk searches: deeper at the dearer fields.
int Depth(World& world, const Row& desk);

/// The move after `moves` that a search to `depth` finds, or else any move that the referee accepts; none
/// when there is none. It touches nothing but its arguments, so that it may run on any thread.
std::optional<int> Think(const QList<int>& moves, int depth);

} // namespace Robot

} // namespace Server
