#pragma once

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "client/core/NotifyMark.h"
#include "social/model/ItemInfo.h"

#include <memory>
#include <vector>

namespace GameClient {

enum class OnlineGiftState { Default = -1, Rewarded = 0, Rewarding = 1, UnComplete = 2 };

/// A box that opens once the player has been online for `Time` seconds today. The server keeps the count
/// that decides; the client's own only shows how far it is.
class OnlineBoxInfo {
public:
    /// Reads {"id", "time", "state", "rewards"}; throws when a key is missing or of another kind.
    OnlineBoxInfo(const JObject& json, NotifyMark& parent);

    OnlineGiftState GetState() const;
    /// Lit while the box can be taken.
    void ChangeNotifty();
    /// Claims the box. `onDone` hears whether it was taken, whether the server drew one of the rewards,
    /// and which, from 1; the bag holds the server's totals by then.
    void GetReward(Toolkit::Callback<bool, bool, int> onDone);

    int ID = 0;
    /// As the box announces them.
    std::vector<ItemInfo> Rewards;
    qint64 Time = 0;
    bool Rewarded = false;
    GameClient::NotifyMark NotifyMark;
};

/// The online-time boxes: the server's list, and the online seconds counted on between its answers.
class OnlineGiftModule : public BaseModule {
public:
    /// The boxes have come anew from the server.
    static inline const ClientEvent EventOnlineGift;

    void Init(const JObject& db, Toolkit::Callback<> done) override;
    void Destroy() override;

    /// Asks for the boxes and the seconds. A failure, or a reply that cannot be read, keeps what was there.
    void Query(Toolkit::Callback<bool> onDone = {});
    /// The first box not yet reached; when all are reached, the last one, and the count stops. Null while
    /// there are no boxes.
    OnlineBoxInfo* GetCurrentBoxInfo();
    qint64 OnlineTime() const { return onlineTime; }

    std::vector<std::unique_ptr<OnlineBoxInfo>> BoxInfos;
    /// Lit while a box can be taken; only its own buttons follow it.
    GameClient::NotifyMark NotifyMark;
    /// Every box is reached: nothing is left to count toward.
    bool IsOver = false;

private:
    void TakeQuery(const JToken& reply);
    void Count();

    qint64 onlineTime = 0;
    /// A query has been read, so the seconds count.
    bool isStart = false;
    double lastUpdateTimer = 0;
    static constexpr double checkTime = 1;
};

} // namespace GameClient
