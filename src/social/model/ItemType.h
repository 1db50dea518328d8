#pragma once

namespace GameClient {

/// The kind of a catalogue item, as the table "ItemData" numbers it.
enum class ItemType {
    Coin = 1,
    Bamboo = 2,
    BackCard = 3,
    TipCard = 4,
    ChangeNameCard = 5,
    ResetCard = 6,
    // Nobody owns these two: they are the price tags of skins that are not for sale.
    Season = 7,
    Vip = 8,
    BackgroundSkin = 101,
    ChessSkin = 201,
    PieceSkin = 301,
};

} // namespace GameClient
