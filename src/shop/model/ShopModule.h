#pragma once

#include "client/core/BaseModule.h"
#include "client/core/NotifyMark.h"
#include "shop/model/ShopItemData.h"
#include "social/model/SkinType.h"

#include <deque>
#include <map>

namespace GameClient {

/// The shop's offers, tab by tab, and the waits between one free offer and the next.
class ShopModule : public BaseModule {
public:
    using Rows = std::vector<const ShopItemData*>;

    /// Throws when a row lacks a column.
    void Init(const JObject& db, Toolkit::Callback<> cb) override;
    void Destroy() override;

    /// The coin offers that this edition can sell today.
    Rows GetCoinShopDataList();
    const Rows& GetFreeBamboo() const { return BambooShopDataList; }
    /// The slot's skins of this season and earlier ones: owned, for sale, of VIP, of a season.
    Rows GetSkinItemData(SkinType type) const;
    // Each gives null when there is no such offer.
    const ShopItemData* GetShopItemDataByTypeAndItemID(SkinType type, int itemID) const;
    const ShopItemData* GetPropByType(ItemType type) const;

    bool CanFreeCoin() const { return GetRemainFreeCoinTime() <= 0; }
    bool CanBamboo() const { return GetRemainFreeBamboonTime() <= 0; }
    // In seconds.
    qint64 GetRemainFreeCoinTime() const;
    qint64 GetRemainFreeBamboonTime() const;
    // Each starts the wait after a claim.
    void SetFreeCoinTime();
    void SetFreeBambooTime();

    void TickTimer() { NotifyMark.ChangeNotify(CanFreeCoin() || CanBamboo()); }

    void Load();
    /// Stores `FreeAdClickTime` and `FreeAdClickTimes`.
    void Save() const;
    /// Zeroes what is stored, for the next `Load`.
    static void Reset();

    Rows CoinShopDataList;
    Rows PropShopDataList;
    Rows BambooShopDataList;
    std::map<SkinType, Rows> SkinShopDataList;

    // The Unix seconds from which the next free coins and the next free bamboo can be had.
    qint64 FreeAdTargetTime = 0;
    qint64 FreeAdTargetTimeBamboo = 0;
    /// When free coins were last had without a video, and how often on that day.
    qint64 FreeAdClickTime = 0;
    int FreeAdClickTimes = 0;

    /// Lit while something free can be had.
    GameClient::NotifyMark NotifyMark;

private:
    void File(const ShopItemData& row);
    Rows SkinRows(SkinType type) const;
    void StartWait(qint64& target, const char* key);

    std::deque<ShopItemData> _rows;
};

} // namespace GameClient
