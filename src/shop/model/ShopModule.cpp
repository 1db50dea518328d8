/*
 * Sorts the rows of the shop's table into one list per tab and keeps the clock for free coins and
 * free bamboo. `Init` stores the rows in `_rows`, and the tab lists hold pointers into it, so rows
 * handed out live no longer than this module. The coin and skin getters filter copies and leave
 * the loaded lists as they are. The waits are kept in the preferences: `Load` reads them,
 * `StartWait` sets a new target, and the timer compares the targets with the clock to switch the
 * mark.
 */
#include "shop/model/ShopModule.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/DateTimeExt.h"
#include "client/core/Defines.h"
#include "client/core/Services.h"
#include "client/core/TimeUtil.h"
#include "client/core/TimerModule.h"
#include "framework/store/PrefstoreAES.h"
#include "online/model/RankService.h"
#include "social/model/BagModule.h"

namespace GameClient {

using Tessel::Security::PrefstoreAES;
using UI::TimeUtil::Timestamp;

namespace {

constexpr char ClickTimeKey[] = "FreeAdClickTime";
constexpr char ClickTimesKey[] = "FreeAdClickTimes";

// Skips rows that have no item, so `test` can take a reference. When several rows match, the
// earliest in table order wins.
template <class Test>
const ShopItemData* FirstSelling(const ShopModule::Rows& rows, Test test) {
    const auto found =
        std::ranges::find_if(rows, [&](const ShopItemData* row) { return row->Item && test(*row->Item); });
    return found == rows.end() ? nullptr : *found;
}

// The season is the second field of `ItemParam`: with "7|3" and a current season of 2 the skin is
// of a later one. A missing or non-numeric field reads as 0. `Item` is not null here, because
// `File` admits no skin row without one.
bool IsOfLaterSeason(const ShopItemData* skin) {
    return skin->Item->ItemParam.section('|', 1, 1).toInt() > UI::Services::Rank->CurSeason;
}

/// In the order in which the shop lists them.
enum class SkinGroup { Owned, ForSale, Vip, Season };

// Ownership is tested first, so a VIP or season skin that the player already has is listed with
// the owned ones.
SkinGroup GroupOf(const ShopItemData* skin) {
    if (Client::Ins->Bag->AcquireItemInfo(skin->Item->ID)->Amount >= 1)
        return SkinGroup::Owned;
    if (skin->Currency && skin->Currency->ItemType == ItemType::Vip)
        return SkinGroup::Vip;
    if (skin->Currency && skin->Currency->ItemType == ItemType::Season)
        return SkinGroup::Season;
    return SkinGroup::ForSale;
}

} // namespace

void ShopModule::Init(const JObject& db, Toolkit::Callback<> cb) {
    // Each slot gets a list even if the table has no skin for it, so that `SkinRows` can tell an
    // empty slot from an unknown type.
    for (const SkinType slot : SkinSlots)
        SkinShopDataList[slot] = {};
    // The tab lists keep the address of the row just added. A deque does not move its elements
    // when it grows at the end; a vector would, and the pointers would dangle.
    for (const JToken& row : db["Shop"].OptArray())
        File(_rows.emplace_back(row.AsObject()));

    if (!Client::Ins->Config->TVMode)
        Client::Ins->Timer->AddUpdateTimer(1, {this, [this] { TickTimer(); }});
    Load();
    cb();
}

void ShopModule::File(const ShopItemData& row) {
    switch (row.Tag) {
    case ShopType::Coin:
        CoinShopDataList.push_back(&row);
        break;
    case ShopType::Prop:
        PropShopDataList.push_back(&row);
        break;
    case ShopType::Bamboo:
        BambooShopDataList.push_back(&row);
        break;
    case ShopType::Skin:
        // Skin rows without an item, or whose item fits no slot, stay in `_rows` but are never
        // listed. The season filter and the sort rely on this.
        if (row.Item && SlotOf(row.Item->ItemType) != SkinType::None)
            SkinShopDataList[SlotOf(row.Item->ItemType)].push_back(&row);
        break;
    }
}

void ShopModule::Destroy() {
    CoinShopDataList.clear();
    PropShopDataList.clear();
    BambooShopDataList.clear();
    SkinShopDataList.clear();
}

ShopModule::Rows ShopModule::GetCoinShopDataList() {
    const ClientConfig& config = *Client::Ins->Config;
    const bool listPaid = config.TVMode || config.SupportIAP;
    bool listFree = !config.TVMode;

    // Where coins can be bought, they are given away without a video only once a day.
    if (!config.TVMode && config.SupportIAP) {
        // Compares calendar days, not elapsed time: a claim at 23:59 no longer counts at 00:01.
        if (DateTimeExt::GetTodayStart(FreeAdClickTime) < DateTimeExt::GetTodayStart(Timestamp())) {
            FreeAdClickTimes = 0;
            Save();
        }
        listFree = FreeAdClickTimes <= 0;
    }

    Rows rows = CoinShopDataList;
    // Free and priced rows are switched separately. On a TV only priced rows remain; elsewhere,
    // without purchases, only free ones do.
    std::erase_if(rows, [&](const ShopItemData* row) { return !(row->IsFree() ? listFree : listPaid); });
    return rows;
}

ShopModule::Rows ShopModule::SkinRows(SkinType type) const {
    if (!SkinShopDataList.contains(type)) {
        Toolkit::Log::Error("没有该皮肤ID");
        return {};
    }
    return SkinShopDataList.at(type);
}

ShopModule::Rows ShopModule::GetSkinItemData(SkinType type) const {
    Rows rows = SkinRows(type);
    std::erase_if(rows, IsOfLaterSeason);
    // Groups follow the order of the `SkinGroup` values, and the stable sort keeps the table's
    // order within a group.
    std::ranges::stable_sort(rows, {}, GroupOf);
    return rows;
}

const ShopItemData* ShopModule::GetShopItemDataByTypeAndItemID(SkinType type, int itemID) const {
    return FirstSelling(SkinRows(type), [&](const ItemData& item) { return item.ID == itemID; });
}

const ShopItemData* ShopModule::GetPropByType(ItemType type) const {
    return FirstSelling(PropShopDataList, [&](const ItemData& item) { return item.ItemType == type; });
}

// Zero or less means that the wait is over. A target of 0, as after a reset and a new `Load`,
// therefore makes the coins available at once.
qint64 ShopModule::GetRemainFreeCoinTime() const {
    return FreeAdTargetTime - Timestamp();
}

qint64 ShopModule::GetRemainFreeBamboonTime() const {
    return FreeAdTargetTimeBamboo - Timestamp();
}

void ShopModule::SetFreeCoinTime() {
    StartWait(FreeAdTargetTime, Defines::FreeAdCoinGetTime);
}

void ShopModule::SetFreeBambooTime() {
    StartWait(FreeAdTargetTimeBamboo, Defines::FreeAdBambooGetTime);
}

// `target` and `key` must belong to the same offer, or the wait would change after a restart. The
// mark goes out at once, but the next tick lights it again if the other offer is ready.
void ShopModule::StartWait(qint64& target, const char* key) {
    target = Timestamp() + Defines::FreeAdGetTimeInterval;
    PrefstoreAES::SetLong(key, target);
    NotifyMark.ChangeNotify(false);
}

void ShopModule::Load() {
    // With no stored time the present moment is used, so the daily check takes the last claim to
    // be today's.
    FreeAdClickTime = PrefstoreAES::GetLong(ClickTimeKey, Timestamp());
    FreeAdClickTimes = PrefstoreAES::GetInt(ClickTimesKey);
    FreeAdTargetTime = PrefstoreAES::GetLong(Defines::FreeAdCoinGetTime);
    FreeAdTargetTimeBamboo = PrefstoreAES::GetLong(Defines::FreeAdBambooGetTime);
}

void ShopModule::Save() const {
    PrefstoreAES::SetLong(ClickTimeKey, FreeAdClickTime);
    PrefstoreAES::SetInt(ClickTimesKey, FreeAdClickTimes);
}

void ShopModule::Reset() {
    for (const char* key :
         {ClickTimeKey, ClickTimesKey, Defines::FreeAdCoinGetTime, Defines::FreeAdBambooGetTime})
        PrefstoreAES::SetInt(key, 0);
}

} // namespace GameClient
