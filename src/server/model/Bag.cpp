/*
 * Keeps the amounts of items that one player has and the skin in use for each kind. Every change
 * of an amount ends in Store, after Give, Take or AcceptCoinTotal has checked the limits. Skins in
 * use are kept in a table of their own, which UseSkin writes only for a skin that the player owns.
 */
#include "server/model/Bag.h"

#include "server/base/Refusal.h"
#include "server/model/Rules.h"
#include "server/model/Tally.h"

namespace Server {
namespace {

const Message& Shortage(int item) {
    return item == Coin     ? Messages::NotEnoughCoins
           : item == Bamboo ? Messages::NotEnoughBamboo
                            : Messages::NotEnoughCards;
}

} // namespace

void Bag::FillForNewPlayer() {
    Give(Coin, Rules::StartingCoins);
    Give(Bamboo, Rules::StartingBamboo);
    Give(UndoCard, Rules::StartingUndoCards);
    Give(HintCard, Rules::StartingHintCards);
    Give(RenameCard, Rules::StartingRenameCards);
    // The number of each skin type is also the number of an item, the skin that a player starts
    // with. It must be given first, because UseSkin refuses a skin that is not in the bag.
    for (const int skin : SkinTypes) {
        Give(skin, 1);
        UseSkin(skin);
    }
}

int Bag::Amount(int item) const {
    return _world.Db.Number("SELECT amount FROM bag WHERE player = ? AND item = ?", {_player, item});
}

int Bag::Give(int item, int count) {
    Q_ASSERT(count >= 0);
    const int amount = Amount(item);
    // Subtracting from the maximum avoids a sum that could overflow an int.
    Require(count <= Rules::MaxAmount - amount, Messages::BagFull);
    return Store(item, amount + count);
}

int Bag::Grant(const Reward& reward) {
    if (!_world.Items.SkinTypeOf(reward.Item))
        return Give(reward.Item, reward.Amount);
    // The reward's amount is ignored for a skin. For one already owned, adding 0 changes nothing
    // and still gives the amount held.
    return Give(reward.Item, Amount(reward.Item) > 0 ? 0 : 1);
}

int Bag::Take(int item, int count) {
    Q_ASSERT(count >= 0);
    const int amount = Amount(item);
    Require(count <= amount, Shortage(item));
    return Store(item, amount - count);
}

int Bag::AcceptCoinTotal(qint64 reported) {
    Tally risen(_world, _player, "reported coins");
    const int held = Amount(Coin);
    const int allowance = std::min(Rules::MaxCoinRiseAtOnce, Rules::MaxCoinRiseInDay - risen.Today());
    // With 100 coins held, an allowance of 200 and a report of 500, the total becomes 300; a
    // negative report becomes 0. Clamping in 64 bits keeps a huge report from wrapping round.
    const int total = std::clamp<qint64>(reported, 0, std::min(held + allowance, Rules::MaxAmount));
    // Only rises are tallied, so spending coins does not win back any of the day's allowance.
    if (total > held)
        risen.Add(total - held);
    return Store(Coin, total);
}

JObject Bag::EntryToJson(int item) const {
    return {{"id", item}, {"amount", Amount(item)}};
}

JObject Bag::ToJson() const {
    JObject bag;
    for (const Row& row : _world.Db.All("SELECT item FROM bag WHERE player = ?", {_player}))
        bag.Add(row.Text("item"), EntryToJson(row.Int("item")));
    return bag;
}

void Bag::UseSkin(int item) {
    const std::optional<ItemType> type = _world.Items.SkinTypeOf(item);
    Require(type && Amount(item) > 0, Messages::SkinNotOwned);
    _world.Db.Run("REPLACE INTO skin_in_use (player, item_type, item) VALUES (?, ?, ?)",
                  {_player, int{*type}, item});
}

JObject Bag::SkinsToJson() const {
    JObject skins;
    for (const Row& row :
         _world.Db.All("SELECT item_type, item FROM skin_in_use WHERE player = ?", {_player}))
        skins.Add(row.Text("item_type"), row.Int("item"));
    return skins;
}

int Bag::Store(int item, int amount) {
    _world.Db.Run("REPLACE INTO bag (player, item, amount) VALUES (?, ?, ?)", {_player, item, amount});
    return amount;
}

} // namespace Server
