#pragma once

#include "social/model/ItemData.h"

namespace GameClient {

/// An item with an amount: an entry of the bag, or a line of a reward.
class ItemInfo {
public:
    using OnDone = ItemData::OnDone;

    ItemInfo(ItemData* data, int amount) : Data(data), Amount(amount) {}
    ItemInfo(int id, int amount);
    /// Reads {"id", "amount"}; throws when either is missing.
    explicit ItemInfo(const JObject& json) : ItemInfo(json["id"].AsInt(), json["amount"].AsInt()) {}

    /// Stores the amount, never below 0. With `upload` the server has the last word: the change is
    /// announced only when it answers, and then `onUploaded` hears whether it took the request.
    void SetAmount(int amount, bool upload, OnDone onUploaded = {});
    /// False, with nothing done, for a change of 0 and for one that would leave less than nothing.
    bool ChangeAmount(int delta, bool upload, OnDone onUploaded = {});

    /// Fails without a word when there are too few. `Amount` changes when the server answers.
    void Use(int amount, const QStringList& args, OnDone onDone) const;

    /// Null for an id that the catalogue does not know; never for an entry of the bag.
    ItemData* Data;
    int Amount;
};

} // namespace GameClient
