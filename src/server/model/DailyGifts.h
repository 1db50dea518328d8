#pragma once

#include "server/model/Catalogue.h"

#include <QString>

#include <vector>

namespace Server {

/// A slot of the wheel, a row of the game's "LuckyTurn" table.
struct WheelSlot {
    Reward Gives;
    int Weight;
};

/// The midday or evening gift, a row of the game's "TimeBox" table: open from `StartHour` up to `EndHour`.
struct TimeGift {
    enum Kind { Midday = 1, Evening = 2 };

    Kind Type;
    int StartHour;
    int EndHour;
    Reward Gives;
};

/// A box that opens after `Seconds` online in a day: all of its prizes, or one of them drawn.
struct OnlineBox {
    int Id;
    int Seconds;
    bool DrawsOne;
    Rewards Prizes;
};

/// The prizes of the daily gifts: those that the game shows come from its own tables, the others are
/// the server's.
namespace DailyGifts {

const std::vector<WheelSlot>& Wheel();
/// The midday gift first.
const std::vector<TimeGift>& TimeGifts();
const TimeGift& TimeGiftOf(TimeGift::Kind type);
/// Day 1 first.
const Rewards& SignInDays();
const std::vector<OnlineBox>& OnlineBoxes();

} // namespace DailyGifts
} // namespace Server
