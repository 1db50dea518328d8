#pragma once

#include "server/model/Catalogue.h"

#include <QString>

#include <vector>

namespace Server {

/// Some of an item.
struct Prize {
    int Item;
    int Amount;
};

/// A slot of the wheel, a row of the game's "LuckyTurn" table.
struct WheelSlot {
    Prize Gives;
    int Weight;
};

/// The midday or evening gift, a row of the game's "TimeBox" table: open from `StartHour` up to `EndHour`.
struct TimeGift {
    enum Kind { Midday = 1, Evening = 2 };

    Kind Type;
    int StartHour;
    int EndHour;
    Prize Gives;
};

/// A box that opens after `Seconds` online in a day: all of its prizes, or one of them drawn.
struct OnlineBox {
    int Id;
    int Seconds;
    bool DrawsOne;
    std::vector<Prize> Prizes;
};

/// The prizes of the daily gifts: those that the game shows come from its own tables, the others are
/// the server's.
namespace Rewards {

const std::vector<WheelSlot>& Wheel();
/// The midday gift first.
const std::vector<TimeGift>& TimeGifts();
const TimeGift& TimeGiftOf(TimeGift::Kind type);
/// Day 1 first.
const std::vector<Prize>& SignInDays();
const std::vector<OnlineBox>& OnlineBoxes();

} // namespace Rewards
} // namespace Server
