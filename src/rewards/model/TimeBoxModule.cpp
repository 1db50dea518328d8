/*
 * Tracks the two daily gifts, each open during its own hours. Init reads their windows from the
 * local table, and each query builds new records from those rows and the server's claim flags.
 * Whether a gift is open depends on the device's local hour, so the marks are worked out again on
 * each frame. Claims in time and late ones share one path, which ends in the module's TakeClaim.
 */
#include "rewards/model/TimeBoxModule.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "social/model/ItemModule.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Guard.h"
#include "toolkit/Log.h"
#include "toolkit/Time.h"

#include <stdexcept>

namespace GameClient {

namespace {

/// After the wheel and before the flash sales; see docs/architecture.md.
constexpr int SyncPlace = 50;

// Cuts toward zero, so an hour written as 12.0 gives 12.
int Whole(const JToken& value) {
    return int(value.AsDouble());
}

} // namespace

TimeBoxItemInfo::TimeBoxItemInfo(const TimeBoxItemData& data, bool state, GameClient::NotifyMark& parent)
    : Data(data), RewardState(state) {
    NotifyMark.SetParentNotify(&parent);
}

// The end hour is outside the window. For 12 to 14, 11:59 is Before, 12:00 to 13:59 is Under, and
// 14:00 is After.
TimeBoxTimeState TimeBoxItemInfo::GetState() const {
    const int hour = Toolkit::Time::LocalNow().time().hour();
    if (hour < Data.StartTime)
        return TimeBoxTimeState::Before;
    if (hour < Data.EndTime)
        return TimeBoxTimeState::Under;
    return TimeBoxTimeState::After;
}

void TimeBoxItemInfo::SetNotifyState() {
    // A missed gift does not light the mark, though GetMissReward can still claim it.
    NotifyMark.ChangeNotify(!RewardState && GetState() == TimeBoxTimeState::Under);
}

void TimeBoxItemInfo::GetReward(Toolkit::Callback<bool> onDone) {
    Claim("TimeBox.GetReward", std::move(onDone));
}

void TimeBoxItemInfo::GetMissReward(Toolkit::Callback<bool> onDone) {
    Claim("TimeBox.MissReward", std::move(onDone));
}

// The module owns the request, so that a screen closed meanwhile still leaves the gift taken.
void TimeBoxItemInfo::Claim(const QString& action, Toolkit::Callback<bool> onDone) {
    TimeBoxModule* module = Client::Ins->TimeBox;
    // The type is copied and the reply looks the record up again by it, since this record may be
    // gone by the time the answer comes.
    const TimeBoxType type = Data.Type;
    Client::Ins->Network->Req(
        action, JObject{{"type", int(type)}},
        {module, [module, type, action, onDone](const RPCResp& resp) {
             const bool taken = resp.Success() && Toolkit::Guard([&] { module->TakeClaim(type, resp.Ret); },
                                                                 action.toUtf8().constData());
             if (onDone)
                 onDone(taken);
         }});
}

void TimeBoxModule::Init(const JObject& db, Toolkit::Callback<> done) {
    for (const JToken& token : db["TimeBox"].OptArray()) {
        // Our own table: a row that cannot be read, or a second of one type, is left out with a word.
        Toolkit::Guard(
            [&] {
                const JObject row = token.AsObject();
                TimeBoxItemData data{.ID = Whole(row["ID"]),
                                     .StartTime = Whole(row["StartTime"]),
                                     .EndTime = Whole(row["EndTime"]),
                                     .ItemInfo = {Whole(row["ItemID"]), Whole(row["ItemAmount"])},
                                     .Type = static_cast<TimeBoxType>(Whole(row["Type"]))};
                // The cast accepts any number, so the type is checked here, before it becomes a
                // key of the map.
                if (data.Type != TimeBoxType::Middle && data.Type != TimeBoxType::Evening)
                    throw std::out_of_range("a gift of no known type");
                // `emplace` never overwrites: of two rows with one type the first stays, and the
                // throw only gets the second one logged and skipped.
                if (!TimeBoxItemDic.emplace(data.Type, data).second)
                    throw std::invalid_argument("a second gift of one type");
            },
            "TimeBox");
    }
    NotifyMark.SetParentNotify(Client::Ins->RootNotifyMark.get());
    NetworkModule& network = *Client::Ins->Network;
    network.SyncChain.Add(SyncPlace, network.SyncQuery(this, "TimeBox.Query", std::nullopt,
                                                       [this](const JToken& reply) { TakeQuery(reply); }));
    // The hour can enter or leave a window with no word from the server, so the marks cannot wait
    // for a query.
    Toolkit::EveryFrame({this, [this] { RefreshMarks(); }});
    done();
}

void TimeBoxModule::Destroy() {
    // Without the records HasInfos is false, which turns the refresh on each frame into a no-op.
    MiddleInfo.reset();
    EveningInfo.reset();
    TimeBoxItemDic.clear();
}

void TimeBoxModule::Query(Toolkit::Callback<bool> onDone) {
    Client::Ins->Network->Req("TimeBox.Query", std::nullopt,
                              {this, [this, onDone](const RPCResp& resp) {
                                   const bool read =
                                       resp.Success() &&
                                       Toolkit::Guard([&] { TakeQuery(resp.Ret); }, "TimeBox.Query");
                                   if (onDone)
                                       onDone(read);
                               }});
}

void TimeBoxModule::TakeQuery(const JToken& reply) {
    // Both flags are read and both rows found before a record is replaced, so a throw keeps the
    // old pair.
    const bool middle = reply["middle"]["state"].AsBool();
    const bool evening = reply["evening"]["state"].AsBool();
    const auto middleRow = TimeBoxItemDic.find(TimeBoxType::Middle);
    const auto eveningRow = TimeBoxItemDic.find(TimeBoxType::Evening);
    // It takes both gifts: a table holding only one of them yields no records at all.
    if (middleRow == TimeBoxItemDic.end() || eveningRow == TimeBoxItemDic.end())
        throw std::logic_error("the table lacks a gift");
    // The marks of the records replaced leave the module's with them.
    MiddleInfo = std::make_unique<TimeBoxItemInfo>(middleRow->second, middle, NotifyMark);
    // `Data` is const, so a record is rebuilt rather than assigned. Pointers got earlier from Info
    // end here and must be fetched again.
    EveningInfo = std::make_unique<TimeBoxItemInfo>(eveningRow->second, evening, NotifyMark);
    RefreshMarks();
}

// A query may have replaced the record while the claim went: the gift still reaches the bag.
void TimeBoxModule::TakeClaim(TimeBoxType type, const JToken& reply) {
    const bool state = reply["state"].AsBool();
    const JObject reward = reply["reward"].AsObject();
    // Refused before the bag or the record changes, so the claim is then reported as not taken.
    if (!Client::Ins->Item->IsTotal(reward))
        throw std::invalid_argument("the gift is not a total of a known item");
    Client::Ins->Item->SetAmount(reward);
    // Null when no query has been read or the module was destroyed meanwhile; the bag has its
    // total by then, and only the flag is skipped.
    if (TimeBoxItemInfo* info = Info(type)) {
        info->RewardState = state;
        info->SetNotifyState();
    }
}

// Every type other than Middle gets the evening record. The module keeps ownership of what it
// returns.
TimeBoxItemInfo* TimeBoxModule::Info(TimeBoxType type) const {
    return (type == TimeBoxType::Middle ? MiddleInfo : EveningInfo).get();
}

void TimeBoxModule::RefreshMarks() {
    // Runs from the first frame on, before a query has made the records, so both pointers must be
    // checked before use.
    if (!HasInfos())
        return;
    MiddleInfo->SetNotifyState();
    EveningInfo->SetNotifyState();
}

} // namespace GameClient
