/*
 * Keeps the amount of each item and reports changes to the server. Entries are made on first
 * request by AcquireItemInfo, and Upload matches each answer to its request by a count per item.
 */
#include "social/model/BagModule.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "social/model/ItemModule.h"

namespace GameClient {

void BagModule::InitInfo(const JObject& bag) {
    for (const JToken& value : bag) {
        const ItemInfo info(value.AsObject());
        // Skips items without catalogue data.
        if (info.Data && info.Amount >= 1)
            info.Data->SetAmount(info.Amount, false);
    }
}

void BagModule::Reset() {
    EndOwnedWork(); // an upload's answer would bring back the former account's amount
    // Zeroed rather than erased, so that pointers held by screens stay valid.
    for (auto& [id, entry] : _entries)
        entry.SetAmount(0, false);
}

ItemInfo* BagModule::operator[](int id) {
    const auto found = _entries.find(id);
    return found == _entries.end() ? nullptr : &found->second;
}

ItemInfo* BagModule::AcquireItemInfo(int id) {
    ItemData* data = Client::Ins->Item->FindItemById(id);
    if (!data) {
        Toolkit::Log::Error("Item {0} not exist!", id);
        return nullptr;
    }
    // An entry that exists keeps its amount; the 0 is only for a new one.
    return &_entries.try_emplace(id, data, 0).first->second;
}

ItemInfo* BagModule::AcquireItemInfo(ItemType type) {
    const ItemData* data = Client::Ins->Item->FindItemByType(type);
    return data ? AcquireItemInfo(data->ID) : nullptr;
}

void BagModule::Upload(const ItemInfo& info, int old, ItemInfo::OnDone onDone) {
    const int id = info.Data->ID;
    // The number is taken before sending. If 5 and then 7 are reported, the answer to 5 carries 1
    // while the count is 2, so its amount is not stored.
    const auto onReply = [this, id, old, onDone, number = ++_uploads[id]](const RPCResp& resp) {
        if (resp.Success()) {
            ItemInfo* entry = AcquireItemInfo(id);
            const int amount = resp.Ret.AsObject()["amount"].AsInt();
            // While a newer amount is on its way, this one would undo it, and the next change build on that.
            if (number == _uploads[id])
                entry->Amount = std::max(amount, 0);
            if (amount != old)
                entry->Data->OnNowAmountChange();
        }
        onDone(resp.Success());
    };
    Client::Ins->Network->Req("Item.SetAmount", {{"id", id}, {"amount", info.Amount}}, {this, onReply});
}

} // namespace GameClient
