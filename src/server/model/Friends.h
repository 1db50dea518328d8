#pragma once

#include "server/model/World.h"

namespace Server {

/// One player's friends, and the requests that wait between them and others. A friendship is mutual and
/// stored for each side; a request waits until the player asked answers it.
class Friends {
public:
    Friends(World& world, int player) : _world(world), _player(player) {}

    bool With(int other) const;
    /// Whether the other has asked this player, and waits.
    bool AskedBy(int other) const;
    /// Asks `other`, who must exist. When `other` had asked first, they are friends at once: gives true.
    bool Ask(int other);
    /// Takes up the request that `asker` made of this player.
    void Accept(int asker);
    void Refuse(int asker);
    void Remove(int other);

    /// Online friends first, then the friendships made last.
    std::vector<int> List() const;
    /// Who waits for this player's answer, the latest first.
    std::vector<int> Askers() const;
    /// Players who are neither friends nor asked nor asking, who logged in last.
    std::vector<int> Strangers(int count) const;

    /// Friendships made since the player last saw the list, and requests waiting.
    int NewSinceSeen() const;
    int Waiting() const;
    void MarkSeen();

private:
    void Befriend(int other);
    int Count(int player) const;

    World& _world;
    int _player;
};

} // namespace Server
