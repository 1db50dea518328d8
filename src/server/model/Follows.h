#pragma once

#include "server/model/World.h"

namespace Server {

/// Whom one player follows, and who follows them: their fans. Following takes no consent.
class Follows {
public:
    Follows(World& world, int player) : _world(world), _player(player) {}

    /// `other` must exist.
    void Follow(int other);
    void Unfollow(int other);

    /// The latest first.
    std::vector<int> Following() const;
    struct Fan {
        int Player;
        /// Unix seconds.
        qint64 Since;
    };
    /// The latest first.
    std::vector<Fan> Fans() const;

    /// Fans gained since the player last saw the list of them.
    int NewFans() const;
    void MarkFansSeen();

private:
    World& _world;
    int _player;
};

} // namespace Server
