#pragma once

#include "client/core/BaseModule.h"
#include "client/core/NotifyMark.h"
#include "social/model/ItemInfo.h"

#include <map>
#include <memory>

namespace GameClient {

/// The two gifts of a day, as the module's requests number them.
enum class TimeBoxType { Middle = 1, Evening = 2 };
/// Where the device's hour stands against a gift's window.
enum class TimeBoxTimeState { Before = 0, Under = 1, After = 2 };

/// A row of the table "TimeBox": a gift's window of whole hours, from `StartTime` up to `EndTime`.
struct TimeBoxItemData {
    int ID = 0;
    int StartTime = 0;
    int EndTime = 0;
    GameClient::ItemInfo ItemInfo{nullptr, 0};
    TimeBoxType Type = TimeBoxType::Middle;
};

/// Today's state of one gift. Whether it was taken is the server's.
class TimeBoxItemInfo {
public:
    TimeBoxItemInfo(const TimeBoxItemData& data, bool state, NotifyMark& parent);

    TimeBoxTimeState GetState() const;
    /// Lit while the gift can be taken now.
    void SetNotifyState();
    /// Claims the gift in its window; on success the bag holds the server's total.
    void GetReward(Toolkit::Callback<bool> onDone);
    /// Claims a gift whose window has passed, after a video.
    void GetMissReward(Toolkit::Callback<bool> onDone);

    const TimeBoxItemData Data;
    bool RewardState = false;
    GameClient::NotifyMark NotifyMark;

private:
    void Claim(const QString& action, Toolkit::Callback<bool> onDone);
};

/// The midday and the evening gift: their windows from the table "TimeBox", and today's claims from the
/// server. Its red point is lit while a gift can be taken.
class TimeBoxModule : public BaseModule {
public:
    void Init(const JObject& db, Toolkit::Callback<> done) override;
    void Destroy() override;

    /// A failure, or a reply that cannot be read, keeps the gifts as they were.
    void Query(Toolkit::Callback<bool> onDone = {});

    /// The gift of that type as the last query left it; null before the first one that could be read,
    /// and for a type that the table lacks.
    TimeBoxItemInfo* Info(TimeBoxType type) const;
    /// Both gifts are known.
    bool HasInfos() const { return MiddleInfo && EveningInfo; }

    std::map<TimeBoxType, TimeBoxItemData> TimeBoxItemDic;
    std::unique_ptr<TimeBoxItemInfo> MiddleInfo;
    std::unique_ptr<TimeBoxItemInfo> EveningInfo;
    GameClient::NotifyMark NotifyMark;

    /// A claim's reply: the gift's new total goes to the bag, and the record learns it was taken.
    void TakeClaim(TimeBoxType type, const JToken& reply);

private:
    void TakeQuery(const JToken& reply);
    void RefreshMarks();
};

} // namespace GameClient
