#pragma once

#include "client/core/BaseModule.h"
#include "social/model/ItemInfo.h"

#include <map>

namespace GameClient {

/// A row of the table "FlashSales". Throws when a column is missing.
struct FlashSalesData {
    explicit FlashSalesData(const JObject& row);

    int ID;
    qint64 ShowInterval;
    qint64 BuyInterval;
    int SkinCount;
    int InitProb;
    int IncreaseProb;
    /// Videos that take the offer for nothing.
    int FreeAdTimes;
};

/// The skins that the server offers the player now, if any. The server keeps the offer and its rules.
struct FlashSalesInfo {
    /// Reads an offer; throws when "lastShowTime", "lastBuyTime" or "currentProb" is missing.
    FlashSalesInfo(const JObject& json, const FlashSalesData* data);

    /// Asks whether an offer is to be shown now: `onDone(success, show)`.
    void Show(Toolkit::Callback<bool, bool> onDone);
    /// Claims the offer for the videos watched.
    void GetAdReward(Toolkit::Callback<bool> onDone);

    std::vector<ItemInfo> Skins;
    qint64 LastShowTime = 0;
    qint64 LastBuyTime = 0;
    int CurrentProb = 0;
    /// Null when the tables lack row 1.
    const FlashSalesData* Data = nullptr;

private:
    void TakeSkins(const JObject& json);
};

class FlashSalesModule : public BaseModule {
public:
    /// An offer with skins waits to be shown.
    static inline bool canShow = false;

    void Init(const JObject& data, Toolkit::Callback<> done) override;
    void Destroy() override;

    void Query(Toolkit::Callback<bool> onDone);
    /// Tells the server that the player has seen the offer and closed it.
    void Close();

    std::map<int, FlashSalesData> FlashSalesDataDic;
    /// Nothing before the first query.
    std::optional<FlashSalesInfo> Info;
    /// Videos watched towards the offer shown.
    int WatchAdTime = 0;

private:
    void Take(const JToken& reply);
};

} // namespace GameClient
