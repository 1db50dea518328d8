#pragma once

#include "client/core/BaseModule.h"
#include "social/model/ItemInfo.h"

#include <map>

namespace GameClient {

/// What the player owns. An entry is never removed or moved, so screens may keep a pointer to it.
class BagModule : public BaseModule {
public:
    /// Takes the amounts above 0 from a bag of the server's, and leaves the other entries as they are.
    void InitInfo(const JObject& bag);
    /// Sets every entry to 0, for another account.
    void Reset();

    /// Null when there is no entry.
    ItemInfo* operator[](int id);
    /// The entry, made with the amount 0 when missing. Null only for what the catalogue lacks.
    ItemInfo* AcquireItemInfo(int id);
    ItemInfo* AcquireItemInfo(ItemType type);

private:
    friend class ItemInfo;

    /// Reports an amount that was `old` before, and takes the server's answer.
    void Upload(const ItemInfo& info, int old, ItemInfo::OnDone onDone);

    std::map<int, ItemInfo> _entries;
    /// How many amounts have been reported for each item.
    std::map<int, int> _uploads;
};

} // namespace GameClient
