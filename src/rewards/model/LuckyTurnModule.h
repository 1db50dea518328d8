#pragma once

#include "client/core/BaseModule.h"
#include "client/core/NotifyMark.h"
#include "social/model/ItemInfo.h"

#include <vector>

namespace GameClient {

class SpriteData;

/// One slot of the wheel, a row of the table "LuckyTurn". The server draws the prize by `ItemRatio`.
struct LuckyTurnItemInfo {
    int ID = 0;
    GameClient::ItemInfo ItemInfo{nullptr, 0};
    int ItemRatio = 0;
    /// Drawn on the wheel; null when the icon table lacks it.
    const SpriteData* Icon = nullptr;
    const SpriteData* Frame = nullptr;
};

/// The lucky wheel: its slots, the spins taken today as the server counts them, and its red point, lit
/// while no spin has been taken today.
class LuckyTurnModule : public BaseModule {
public:
    void Init(const JObject& db, Toolkit::Callback<> done) override;
    void Destroy() override { Infos.clear(); }

    /// Asks for today's count. A failure, or a reply that cannot be read, keeps the counters.
    void Query(Toolkit::Callback<bool> onDone = {});
    /// Asks the server to draw a slot; `onDone` gets the slot's index, or -1 and false. On TV the server
    /// charges a paid spin with the draw, and the bag takes the total it answers with.
    void StartTurn(Toolkit::Callback<bool, int> onDone = {});
    /// Claims the drawn slot's prize; the bag takes the server's new total.
    void GetReward(Toolkit::Callback<bool> onDone = {});

    bool isFirstTurnToday() const { return TodayTurnTimes == 0; }
    /// Never below 0, whatever count the server gives.
    int RemainTurnTimes() const;
    /// A spin is refused within the second of the last claim.
    bool CanTurn() const;

    int TodayTurnTimes = 0;
    qint64 LastTurnTime = 0;
    /// The slot of the last spin that the server drew; -1 before any.
    int CurrentIndex = -1;
    GameClient::NotifyMark NotifyMark;
    std::vector<LuckyTurnItemInfo> Infos;

private:
    void TakeQuery(const JToken& reply);
    int TakeStart(const JObject& reply);
    void TakeReward(const JObject& reply);
};

} // namespace GameClient
