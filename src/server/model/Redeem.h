#pragma once

#include "server/model/Player.h"

namespace Server {

/// The codes that the operator hands out. A code is kept as the digest of its capitals.
class RedeemCodes {
public:
    explicit RedeemCodes(World& world) : _world(world) {}

    /// `item` as the platform numbers items: 100 for the coins, else the game's number plus 89.
    static std::optional<int> GameItem(int platformItem);
    static int PlatformItem(int gameItem);
    /// Letters and digits, within the lengths of the rules.
    static bool IsWellFormed(const QString& code);

    bool Exists(const QString& code);
    void Add(const QString& code, int item, int amount, int uses);
    /// Credits the code's goods to the player, in the platform's form: [{ItemId, Amount, Total}]. Nothing
    /// when there is no such code, which the device's misses count; refuses a code that the player has
    /// used, one used up, and any code while the device has missed too often.
    std::optional<JArray> Use(const Player& player, const QString& device, const QString& code);

private:
    World& _world;
};

} // namespace Server
