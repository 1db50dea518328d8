/*
 * Builds each prize table on its first use and keeps it for the rest of the run, so the references
 * handed out stay valid. The wheel and the timed gifts are read from the built-in Data.json, while
 * the sign-in days and online boxes are written out here.
 */
#include "server/model/DailyGifts.h"

#include "framework/json/Json.h"
#include "server/base/Files.h"

namespace Server::DailyGifts {
namespace {

JArray Table(const char* name) {
    // Parsed once and shared by the tables that are read from it.
    static const JToken tables = JToken::Parse(ReadFile(":/server/Data.json"));
    return tables[name].AsArray();
}

} // namespace

const std::vector<WheelSlot>& Wheel() {
    static const std::vector<WheelSlot> wheel = [] {
        std::vector<WheelSlot> rows;
        for (const JToken row : Table("LuckyTurn"))
            rows.push_back({{row["ItemID"].AsInt(), row["ItemAmount"].AsInt()}, row["ItemRatio"].AsInt()});
        return rows;
    }();
    return wheel;
}

const std::vector<TimeGift>& TimeGifts() {
    static const std::vector<TimeGift> gifts = [] {
        std::vector<TimeGift> rows;
        for (const JToken row : Table("TimeBox"))
            rows.push_back({static_cast<TimeGift::Kind>(row["Type"].AsInt()),
                            row["StartTime"].AsInt(),
                            row["EndTime"].AsInt(),
                            {row["ItemID"].AsInt(), row["ItemAmount"].AsInt()}});
        // Midday is 1 and Evening 2, so sorting puts midday first whatever the order of the rows.
        std::ranges::sort(rows, {}, &TimeGift::Type);
        return rows;
    }();
    return gifts;
}

const TimeGift& TimeGiftOf(TimeGift::Kind type) {
    // Relies on the table having a row for each kind.
    return *std::ranges::find(TimeGifts(), type, &TimeGift::Type);
}

const Rewards& SignInDays() {
    // Index 0 is day 1, so the seventh day gives 3000 coins.
    static const Rewards days{
        {Coin, 500}, {UndoCard, 2}, {Coin, 800}, {HintCard, 2}, {Bamboo, 30}, {Coin, 1200}, {Coin, 3000},
    };
    return days;
}

const std::vector<OnlineBox>& OnlineBoxes() {
    // Box 2 opens after 900 seconds, or 15 minutes, and gives one of its three prizes; box 3 gives
    // both of its own.
    static const std::vector<OnlineBox> boxes{
        {1, 300, false, {{Coin, 200}}},
        {2, 900, true, {{Coin, 300}, {UndoCard, 2}, {HintCard, 2}}},
        {3, 1800, false, {{Coin, 500}, {Bamboo, 20}}},
        {4, 3600, true, {{Coin, 1000}, {RenameCard, 1}, {Bamboo, 50}}},
    };
    return boxes;
}

} // namespace Server::DailyGifts
