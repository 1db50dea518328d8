#pragma once

#include "client/core/BaseModule.h"
#include "social/model/ItemInfo.h"

namespace GameClient {

/// The catalogue: the table "ItemData". It does not change after the start-up.
class ItemModule : public BaseModule {
public:
    /// Throws when a row lacks a column or repeats an id.
    void Init(const JObject& db, Toolkit::Callback<> cb) override;
    void Destroy() override { _items.clear(); }

    static std::unique_ptr<ItemData> CreateItemData(ItemType type, const JObject& row);

    // Each gives null when there is no such item.
    ItemData* operator[](int id) const { return FindItemById(id); }
    ItemData* FindItemById(int id) const;
    /// The first in the table.
    ItemData* FindItemByType(ItemType type) const;

    /// A total as the server reports it: {"id", "amount"}, of a known item, none below zero.
    bool IsTotal(const JObject& total) const;
    /// Takes a new total that the server has reported; one that is not a total, or of an unknown item, is
    /// logged and left.
    void SetAmount(const JObject& total);
    void SetAmount(const ItemInfo& info);
    /// Adds {"id", "amount"} on the client alone, unless nothing would be left.
    void AddAmount(const JObject& change);

    /// Offers the server what an older version of the app counted on this device, and takes the bag
    /// that it answers with.
    void MergeLocalItemInfo(ItemData::OnDone onDone);

private:
    std::vector<std::unique_ptr<ItemData>> _items;
};

} // namespace GameClient
