/*
 * Gives out the daily rewards: the sign-in cycle, the wheel, the midday and evening gifts, the
 * online-time boxes and the store channel's coins. The paying handlers share one order: check the
 * conditions, record the claim or count the spin, then pass the prize to Give. The prizes
 * themselves come from DailyGifts, save for the store channel's. The time gifts go by the date and
 * hour of the player's device, while the others rely on the notion of today in DailyClaim, Tally
 * and OnlineTime.
 */
#include "server/actions/Actions.h"
#include "server/model/DailyClaim.h"
#include "server/model/DailyGifts.h"
#include "server/model/LoginDevice.h"
#include "server/model/OnlineTime.h"
#include "server/model/Rules.h"
#include "server/model/Tally.h"

#include <QRandomGenerator>

namespace Server {
namespace {

// DailyGifts::SignInDays() must have at least this many entries, as SignInPrize looks up each day
// of the cycle in it.
constexpr int DaysInCycle = 7;
constexpr int WheelSpinsInDay = 5;
constexpr int TvSpinPrice = 500;

// The reply is read from the bag after the gift, so it holds the item's entry there and not the
// size of the prize.
JObject Give(Call& call, const Reward& prize) {
    Bag bag = call.Me().Items();
    bag.Give(prize.Item, prize.Amount);
    return bag.EntryToJson(prize.Item);
}

/// A position in a list drawn by the weights.
template <typename Weights>
int Draw(const Weights& weights) {
    // With weights 5, 3 and 2 the total is 10 and the ticket runs from 0 to 9. A ticket of 6 is
    // not below 5, so 1 is left; that is below 3, and the position is 1. A weight of 0 is never
    // drawn. The weights must add up to more than 0, or there is no range to draw from.
    int total = 0;
    for (const int weight : weights)
        total += weight;
    int ticket = QRandomGenerator::global()->bounded(total);
    int position = 0;
    for (const int weight : weights) {
        if (ticket < weight)
            break;
        ticket -= weight;
        ++position;
    }
    return position;
}

// Sign-in ------------------------------------------------------------------------------------------------

/// The form in which the sign-in shows an item: a kind and a number of its own for the coins, the bamboo
/// and the cards, the item's id for anything else.
JObject SignInRewardToJson(const Reward& prize) {
    static const std::map<int, std::pair<int, int>> shown{
        {Coin, {0, 101}},     {Bamboo, {0, 102}},     {UndoCard, {1, 101}},
        {HintCard, {1, 102}}, {RenameCard, {1, 103}}, {ResetCard, {1, 104}},
    };
    const auto found = shown.find(prize.Item);
    const auto [type, id] = found == shown.end() ? std::pair(2, prize.Item) : found->second;
    return {{"type", type}, {"propId", id}, {"count", prize.Amount}};
}

int SignedDays(Call& call) {
    return int(call.State.Db.Number("SELECT days FROM sign_in WHERE player = ?", {call.Me().Id()}));
}

// The first sign-in creates the player's row and later ones overwrite it, so there is one count
// for each player.
void SetSignedDays(Call& call, int days) {
    call.State.Db.Run("INSERT INTO sign_in (player, days) VALUES (?, ?) "
                      "ON CONFLICT (player) DO UPDATE SET days = excluded.days",
                      {call.Me().Id(), days});
}

DailyClaim SignInClaim(Call& call) {
    return {call.State, call.Me().Id(), "sign-in"};
}

// A claim under its own name, so that the second reward of a day is counted apart from the sign-in
// itself.
DailyClaim SignInAgainClaim(Call& call) {
    return {call.State, call.Me().Id(), "sign-in again"};
}

JObject SignInStateToJson(Call& call) {
    return {{"today", SignInClaim(call).IsTakenToday()},
            {"double", SignInAgainClaim(call).IsTakenToday()},
            {"cur", SignedDays(call)}};
}

/// What day `day` (from 1) gives this player: a VIP gets half as much again, but not on the last day.
Reward SignInPrize(Call& call, int day) {
    Reward prize = DailyGifts::SignInDays().at(day - 1);
    // The half is rounded down: an amount of 5 becomes 7, and a single item stays single.
    if (day < DaysInCycle && call.Me().VipSecondsLeft() > 0)
        prize.Amount += prize.Amount / 2;
    return prize;
}

// A finished cycle shows whole on the day of its last sign-in, and starts again on the next day.
JToken SignInGetState(Call& call) {
    // Without the look at today's claim, the screen would fall back to day 0 right after the last
    // sign-in of the cycle.
    if (SignedDays(call) >= DaysInCycle && !SignInClaim(call).IsTakenToday())
        SetSignedDays(call, 0);
    JObject state = SignInStateToJson(call);
    state["sign"] = JArray::From(DailyGifts::SignInDays(), SignInRewardToJson);
    return state;
}

JToken SignInGetReward(Call& call) {
    int days = SignedDays(call);
    // The second reward needs today's sign-in and leaves `days` as it is, so it repeats the prize
    // of the day just signed.
    if (call.Args.Unchecked("isdouble").OptBool()) {
        Require(SignInClaim(call).IsTakenToday(), Messages::NothingEarned);
        SignInAgainClaim(call).TakeToday();
    } else {
        SignInClaim(call).TakeToday();
        // The cycle wraps here too, since a client may sign in without having asked for the state
        // first: 6 becomes 7, and 7 becomes 1.
        days = days >= DaysInCycle ? 1 : days + 1;
        SetSignedDays(call, days);
    }
    JObject reply = SignInStateToJson(call);
    reply["rewards"] = Give(call, SignInPrize(call, days));
    return reply;
}

// The wheel ----------------------------------------------------------------------------------------------

Tally WheelPrizes(Call& call) {
    return {call.State, call.Me().Id(), "wheel prize"};
}

// A row in wheel_spin is a spin that was drawn but not collected yet: TurnStartTurn writes it and
// TurnGetReward removes it.
std::optional<int> DrawnSlot(Call& call) {
    const std::optional<Row> row =
        call.State.Db.First("SELECT slot FROM wheel_spin WHERE player = ?", {call.Me().Id()});
    return row ? std::optional(row->Int("slot")) : std::nullopt;
}

// The time is 0 for a player with no wheel prize so far.
JToken TurnQuery(Call& call) {
    return JObject{{"turnTimes", WheelPrizes(call).Today()},
                   {"lastTurnTime", WheelPrizes(call).LastTime().value_or(0)}};
}

// The slot is fixed at the draw, so asking again never draws anew. On TV, where there are no videos to
// watch, a spin after the first of the day is paid with it.
JToken TurnStartTurn(Call& call) {
    if (const std::optional<int> slot = DrawnSlot(call))
        return JObject{{"index", *slot}};
    // This counts the prizes collected today, not the draws, because the tally grows only in
    // TurnGetReward. A draw still waiting was answered above, so there is at most one beyond the
    // count.
    const int spins = WheelPrizes(call).Today();
    Require(spins < WheelSpinsInDay, Messages::DailyLimit);

    std::vector<int> weights;
    for (const WheelSlot& slot : DailyGifts::Wheel())
        weights.push_back(slot.Weight);
    const int slot = Draw(weights);
    call.State.Db.Run("INSERT INTO wheel_spin (player, slot) VALUES (?, ?)", {call.Me().Id(), slot});
    JObject reply{{"index", slot}};
    if (spins > 0 && LoginDevice(call.State, call.Me().Id()).IsTv()) {
        Bag bag = call.Me().Items();
        bag.Take(Coin, TvSpinPrice);
        reply["coin"] = bag.EntryToJson(Coin);
    }
    return reply;
}

JToken TurnGetReward(Call& call) {
    const std::optional<int> slot = DrawnSlot(call);
    Require(slot.has_value(), Messages::NothingEarned);
    // The spin counts for the day on which it is collected, so one drawn before midnight can use
    // up a turn of the next day.
    WheelPrizes(call).AddWithin(WheelSpinsInDay);
    // Removing the row is what lets TurnStartTurn draw again; if it stayed, the same slot would
    // come back each time.
    call.State.Db.Run("DELETE FROM wheel_spin WHERE player = ?", {call.Me().Id()});
    // The stored slot is an index into the wheel, so reordering the wheel changes what a waiting
    // spin pays.
    return Give(call, DailyGifts::Wheel().at(*slot).Gives);
}

// Time gifts ---------------------------------------------------------------------------------------------

/// The gifts of a day of the player's own clock, whichever set of actions asks for them.
DailyClaim TimeGiftClaim(Call& call, TimeGift::Kind type) {
    // The number of the kind is part of the claim's name, so renumbering the kinds would lose
    // track of claims already made.
    return {call.State, call.Me().Id(), QString("time gift %1").arg(type)};
}

bool TimeGiftTaken(Call& call, TimeGift::Kind type) {
    return TimeGiftClaim(call, type).IsTaken(LoginDevice(call.State, call.Me().Id()).Date());
}

/// Takes the gift in its hours, or, `missed`, after them.
JObject TakeTimeGift(Call& call, TimeGift::Kind type, bool missed) {
    const TimeGift& gift = DailyGifts::TimeGiftOf(type);
    const LoginDevice device(call.State, call.Me().Id());
    const int hour = device.Hour();
    // The end hour is outside the window. For a gift from 11 to 14, hour 13 is in time and 14 is
    // already missed; before 11 both ways are refused.
    const bool inHours = hour >= gift.StartHour && hour < gift.EndHour;
    Require(missed ? hour >= gift.EndHour : inHours, Messages::GiftClosed);
    // Both ways use the same claim, so a gift taken in its hours cannot be had again as a missed
    // one.
    TimeGiftClaim(call, type).Take(device.Date());
    return Give(call, gift.Gives);
}

TimeGift::Kind TimeBoxType(Call& call) {
    // The range makes the cast valid, provided that Midday and Evening are the lowest and the
    // highest kind.
    return static_cast<TimeGift::Kind>(call.Args.Int("type", TimeGift::Midday, TimeGift::Evening));
}

JToken TimeBoxQuery(Call& call) {
    return JObject{{"middle", JObject{{"state", TimeGiftTaken(call, TimeGift::Midday)}}},
                   {"evening", JObject{{"state", TimeGiftTaken(call, TimeGift::Evening)}}}};
}

JToken TimeBoxGetReward(Call& call) {
    return JObject{{"state", true}, {"reward", TakeTimeGift(call, TimeBoxType(call), false)}};
}

JToken TimeBoxMissReward(Call& call) {
    return JObject{{"state", true}, {"reward", TakeTimeGift(call, TimeBoxType(call), true)}};
}

// The older screens number the gifts from 0.
JToken GiftGetState(Call& call) {
    const auto window = [](const TimeGift& gift) {
        return JObject{{"start", gift.StartHour}, {"end", gift.EndHour}, {"num", gift.Gives.Amount}};
    };
    return JObject{{"gift", JObject{{"middle", window(DailyGifts::TimeGiftOf(TimeGift::Midday))},
                                    {"evening", window(DailyGifts::TimeGiftOf(TimeGift::Evening))}}},
                   {"middle", TimeGiftTaken(call, TimeGift::Midday)},
                   {"evening", TimeGiftTaken(call, TimeGift::Evening)}};
}

JToken GiftGift(Call& call) {
    // Turns 0 and 1 into 1 and 2, which counts on the kinds being numbered from 1.
    const auto type = static_cast<TimeGift::Kind>(call.Args.Int("type", 0, 1) + 1);
    return TakeTimeGift(call, type, false);
}

// Online-time boxes --------------------------------------------------------------------------------------

JObject PrizeToJson(const Reward& prize) {
    return {{"id", prize.Item}, {"amount", prize.Amount}};
}

JToken OnlineGiftQuery(Call& call) {
    JArray boxes;
    for (const OnlineBox& box : DailyGifts::OnlineBoxes()) {
        // The name must match the one in OnlineGiftGetReward letter for letter, or a box that was
        // taken would still show as open.
        const bool taken =
            DailyClaim(call.State, call.Me().Id(), QString("online box %1").arg(box.Id)).IsTakenToday();
        boxes.Add(JObject{{"id", box.Id},
                          {"time", box.Seconds},
                          {"state", taken ? 1 : 0},
                          {"rewards", JArray::From(box.Prizes, PrizeToJson)}});
    }
    return JObject{{"onlineGift", boxes}, {"onlineTime", OnlineTime(call.State, call.Me().Id()).Today()}};
}

JToken OnlineGiftGetReward(Call& call) {
    const int id = call.Args.Int("id");
    const auto& boxes = DailyGifts::OnlineBoxes();
    const auto box = std::ranges::find(boxes, id, &OnlineBox::Id);
    // An unknown id is refused before the iterator is used.
    Require(box != boxes.end());
    // A request that comes too early is turned away before the claim is touched.
    Require(OnlineTime(call.State, call.Me().Id()).Today() >= box->Seconds, Messages::TooSoon);
    DailyClaim(call.State, call.Me().Id(), QString("online box %1").arg(id)).TakeToday();

    JArray totals;
    int drawn = 0;
    if (box->DrawsOne) {
        // The number sent counts from 1, as 0 means that nothing was drawn and the whole box was
        // given. With three prizes, bounded gives 0 to 2 and `drawn` is 1 to 3, hence the - 1 in
        // the lookup. A box that draws one needs at least one prize.
        drawn = 1 + int(QRandomGenerator::global()->bounded(quint32(box->Prizes.size())));
        totals.Add(Give(call, box->Prizes[drawn - 1]));
    } else {
        // Each entry is taken right after its own gift, so if an item occurs twice, the later
        // entry is the current one.
        for (const Reward& prize : box->Prizes)
            totals.Add(Give(call, prize));
    }
    return JObject{{"isRandom", box->DrawsOne}, {"randomId", drawn}, {"rewards", totals}};
}

// The store channel -------------------------------------------------------------------------------------

constexpr int ChannelLeast = 500;
constexpr int ChannelMost = 1499;

/// The coins for connecting the store channel's account, once a day. The connection is between the
/// player's phone and the store, so the client's word is all there is of it.
JToken BrakoGetReward(Call& call) {
    DailyClaim(call.State, call.Me().Id(), "store channel").TakeToday();
    // The upper end of bounded is excluded, so the + 1 brings ChannelMost within reach: 500 plus 0
    // to 999 gives 500 to 1499.
    const int amount =
        ChannelLeast + int(QRandomGenerator::global()->bounded(ChannelMost - ChannelLeast + 1));
    return JObject{{"amount", amount}, {"coin", Give(call, {Coin, amount})}};
}

} // namespace

std::vector<Action> RewardActions() {
    return {
        {"SignIn.GetState", SignInGetState},
        {"SignIn.GetReward", SignInGetReward},
        {"Turn.Query", TurnQuery},
        {"Turn.StartTurn", TurnStartTurn},
        {"Turn.GetReward", TurnGetReward},
        {"TimeBox.Query", TimeBoxQuery},
        {"TimeBox.GetReward", TimeBoxGetReward},
        {"TimeBox.MissReward", TimeBoxMissReward},
        {"Gift.GetState", GiftGetState},
        {"Gift.Gift", GiftGift},
        {"OnlineGift.Query", OnlineGiftQuery},
        {"OnlineGift.GetReward", OnlineGiftGetReward},
        {"Brako.GetReward", BrakoGetReward},
    };
}

} // namespace Server
