/*
 * Loads the catalogue, finds items in it, and brings amounts reported by the server into the bag.
 * Init makes each row into the class that fits its type, and the finders search the resulting
 * list. The SetAmount and AddAmount methods write to the bag without uploading. MergeLocalItemInfo
 * goes the other way: it sends the counters stored on the device and hands the bag in the reply to
 * BagModule.
 */
#include "social/model/ItemModule.h"

#include "client/core/Client.h"
#include "client/core/Defines.h"
#include "client/net/NetworkModule.h"
#include "framework/store/PrefstoreAES.h"
#include "social/model/BagModule.h"
#include "social/model/Cards.h"
#include "social/model/SkinItems.h"
#include "toolkit/Log.h"

namespace GameClient {

namespace {

/// The preferences in which the older version counted.
constexpr std::pair<ItemType, const char*> OldCounters[] = {
    {ItemType::Coin, Defines::SettingCoin}, {ItemType::BackCard, "UndoMove"},     {ItemType::TipCard, "Hint"},
    {ItemType::ChangeNameCard, "EditName"}, {ItemType::ResetCard, "ResetRecord"},
};

} // namespace

void ItemModule::Init(const JObject& db, Toolkit::Callback<> cb) {
    for (const JToken& row : db["ItemData"].OptArray()) {
        // The type is read ahead of the rest because it decides which class is built from the row.
        std::unique_ptr<ItemData> item = CreateItemData(row["ItemType"].AsEnum<ItemType>(), row.AsObject());
        // Checked before the item joins the list, or it would find itself.
        if (FindItemById(item->ID))
            throw std::runtime_error("ItemData: the id " + std::to_string(item->ID) + " is there twice");
        _items.push_back(std::move(item));
    }
    cb();
}

std::unique_ptr<ItemData> ItemModule::CreateItemData(ItemType type, const JObject& row) {
    switch (type) {
    case ItemType::BackCard:
        return std::make_unique<BackCard>(row);
    case ItemType::TipCard:
        return std::make_unique<TipCard>(row);
    case ItemType::ChangeNameCard:
        return std::make_unique<ChangeNameCard>(row);
    case ItemType::ResetCard:
        return std::make_unique<ResetCard>(row);
    case ItemType::BackgroundSkin:
        return std::make_unique<BackgroundSkin>(row);
    case ItemType::ChessSkin:
        return std::make_unique<ChessSkin>(row);
    case ItemType::PieceSkin:
        return std::make_unique<PieceSkin>(row);
    // Coin, Bamboo, Season and Vip have no case above and become plain items, whose OnUse reports
    // failure.
    default:
        return std::make_unique<ItemData>(row);
    }
}

ItemData* ItemModule::FindItemById(int id) const {
    // A linear search in table order. The pointer returned stays valid while the list grows, as
    // the items are held by unique_ptr, and ends with Destroy.
    const auto found = std::ranges::find(_items, id, &ItemData::ID);
    return found == _items.end() ? nullptr : found->get();
}

ItemData* ItemModule::FindItemByType(ItemType type) const {
    const auto found = std::ranges::find(_items, type, &ItemData::ItemType);
    return found == _items.end() ? nullptr : found->get();
}

// Only tests and changes nothing. An amount of 0 passes, since a total may well be used up.
bool ItemModule::IsTotal(const JObject& total) const {
    const std::optional<int> id = total["id"].GetInt();
    const std::optional<int> amount = total["amount"].GetInt();
    return id && amount && *amount >= 0 && FindItemById(*id);
}

void ItemModule::SetAmount(const JObject& total) {
    const std::optional<int> id = total["id"].GetInt();
    const std::optional<int> amount = total["amount"].GetInt();
    // A total below zero would empty the bag rather than mean anything.
    if (!id || !amount || *amount < 0) {
        Toolkit::Log::Error("A total that cannot be read: {0}", total.ToString());
        return;
    }
    // An id for which the bag gives no entry is passed over. The number came from the server, so
    // it is stored without being uploaded again.
    if (ItemInfo* entry = Client::Ins->Bag->AcquireItemInfo(*id))
        entry->SetAmount(*amount, false);
}

void ItemModule::SetAmount(const ItemInfo& info) {
    // Data is null when the catalogue does not know the id, and such an entry is skipped.
    if (info.Data)
        Client::Ins->Bag->AcquireItemInfo(info.Data->ID)->SetAmount(info.Amount, false);
}

void ItemModule::AddAmount(const JObject& change) {
    const int delta = change["amount"].AsInt();
    ItemInfo* entry = Client::Ins->Bag->AcquireItemInfo(change["id"].AsInt());
    // The comparison is strict, so a change that would leave exactly 0 is dropped too: with 5
    // held, -4 leaves 1 and is made, while -5 does nothing.
    if (entry && delta > -entry->Amount)
        entry->ChangeAmount(delta, false);
}

void ItemModule::MergeLocalItemInfo(ItemData::OnDone onDone) {
    JArray counters;
    for (const auto& [type, key] : OldCounters) {
        // A counter whose type has no item in the catalogue is left out, as there is no id to send
        // it under.
        if (const ItemData* item = FindItemByType(type))
            counters.Add(JObject{{"id", item->ID}, {"amount", Tessel::Security::PrefstoreAES::GetInt(key)}});
    }

    const auto onReply = [onDone](const RPCResp& resp) {
        // The bag takes the reply before onDone runs, so the caller already sees the merged
        // amounts. After a failure the bag is left alone.
        if (resp.Success())
            Client::Ins->Bag->InitInfo(resp.Ret.OptObject());
        onDone(resp.Success());
    };
    Client::Ins->Network->Req("User.MergeLocalItem", {{"param", counters}}, {this, onReply});
}

} // namespace GameClient
