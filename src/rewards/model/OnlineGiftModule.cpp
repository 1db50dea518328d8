/*
 * Runs the online-time boxes between the server's answers. A query replaces the whole list of
 * boxes and sets the seconds, then a callback on each frame counts on from there and refreshes the
 * boxes' marks. Each box works out its state by comparing its own time with the module's count,
 * reached through the client singleton. A claim is sent by the box but finished by the module,
 * which finds the box again by its ID.
 */
#include "rewards/model/OnlineGiftModule.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "social/model/ItemModule.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Guard.h"
#include "toolkit/Time.h"

#include <stdexcept>

namespace GameClient {

namespace {

/// First after the events, asked twice; see docs/architecture.md.
constexpr int SyncPlaces[] = {20, 21};

// Checks the whole list before returning it, so the caller can change the bag knowing that no
// later entry will be refused.
std::vector<ItemInfo> Totals(const JArray& list) {
    std::vector<ItemInfo> totals;
    for (const JToken& entry : list) {
        const JObject total = entry.AsObject();
        if (!Client::Ins->Item->IsTotal(total))
            throw std::invalid_argument("a reward that is no total of a known item");
        totals.emplace_back(total);
    }
    return totals;
}

} // namespace

// The server's "state" is not an OnlineGiftState: 1 on the wire means the box was taken, while 1
// in the enum is Rewarding. Any other number leaves the box open to claim once its time is
// reached.
OnlineBoxInfo::OnlineBoxInfo(const JObject& json, GameClient::NotifyMark& parent)
    : ID(json["id"].AsInt()), Time(json["time"].AsLong()), Rewarded(json["state"].AsInt() == 1) {
    for (const JToken& reward : json["rewards"].AsArray())
        Rewards.emplace_back(reward.AsObject());
    NotifyMark.SetParentNotify(&parent);
}

OnlineGiftState OnlineBoxInfo::GetState() const {
    // Tested before the time, since a box that was taken has also been reached. For a box of 600
    // seconds not yet taken, 599 gives UnComplete and 600 already gives Rewarding.
    if (Rewarded)
        return OnlineGiftState::Rewarded;
    return Client::Ins->OnlineGift->OnlineTime() < Time ? OnlineGiftState::UnComplete
                                                        : OnlineGiftState::Rewarding;
}

void OnlineBoxInfo::ChangeNotifty() {
    NotifyMark.ChangeNotify(GetState() == OnlineGiftState::Rewarding);
}

// The module owns the request; the box may have been replaced by a query by the time it answers.
void OnlineBoxInfo::GetReward(Toolkit::Callback<bool, bool, int> onDone) {
    OnlineGiftModule* module = Client::Ins->OnlineGift;
    // Copied because the reply must not touch `this`: a query may have destroyed the box by then.
    // The size of the reward list is copied for the same reason.
    const int id = ID;
    const int offered = int(Rewards.size());
    Client::Ins->Network->Req("OnlineGift.GetReward", JObject{{"id", id}},
                              {module, [module, id, offered, onDone](const RPCResp& resp) {
                                   bool random = false;
                                   int drawn = -1;
                                   const bool taken =
                                       resp.Success() && Toolkit::Guard(
                                                             [&] {
                                                                 const JToken& reply = resp.Ret;
                                                                 random = reply["isRandom"].AsBool();
                                                                 drawn = reply["randomId"].AsInt();
                                                                 // The server counts the drawn rewards from 1, so a
                                                                 // box offering 3 accepts 1 to 3. Without a draw the
                                                                 // number is not checked.
                                                                 if (random && (drawn < 1 || drawn > offered))
                                                                     throw std::out_of_range(
                                                                         "a drawn reward that the box lacks");
                                                                 const std::vector<ItemInfo> totals =
                                                                     Totals(reply["rewards"].AsArray());
                                                                 for (const ItemInfo& total : totals)
                                                                     Client::Ins->Item->SetAmount(total);
                                                                 // Matched by ID, so the flag lands on the box that
                                                                 // is in the list now, and on none if the ID is gone.
                                                                 // Its mark follows on the next frame, through Count.
                                                                 for (const auto& box : module->BoxInfos)
                                                                     if (box->ID == id)
                                                                         box->Rewarded = true;
                                                             },
                                                             "OnlineGift.GetReward");
                                   // `random` and `drawn` may already be set when a later step
                                   // throws, so both are masked by `taken`: a failed claim reports
                                   // false, false and -1.
                                   if (onDone)
                                       onDone(taken, taken && random, taken ? drawn : -1);
                               }});
}

void OnlineGiftModule::Init(const JObject&, Toolkit::Callback<> done) {
    // Holds Count back until the first readable answer, as there is nothing to count from before
    // it.
    isStart = false;
    NetworkModule& network = *Client::Ins->Network;
    for (const int place : SyncPlaces)
        network.SyncChain.Add(place, network.SyncQuery(this, "OnlineGift.Query", std::nullopt,
                                                       [this](const JToken& reply) { TakeQuery(reply); }));
    Toolkit::EveryFrame({this, [this] { Count(); }});
    done();
}

void OnlineGiftModule::Destroy() {
    isStart = false;
    BoxInfos.clear();
}

void OnlineGiftModule::Query(Toolkit::Callback<bool> onDone) {
    Client::Ins->Network->Req("OnlineGift.Query", std::nullopt,
                              {this, [this, onDone](const RPCResp& resp) {
                                   const bool read =
                                       resp.Success() &&
                                       Toolkit::Guard([&] { TakeQuery(resp.Ret); }, "OnlineGift.Query");
                                   if (onDone)
                                       onDone(read);
                               }});
}

void OnlineGiftModule::TakeQuery(const JToken& reply) {
    // Read whole before anything changes, so that a broken reply keeps the boxes there were.
    const qint64 seconds = reply["onlineTime"].AsLong();
    std::vector<std::unique_ptr<OnlineBoxInfo>> boxes;
    for (const JToken& box : reply["onlineGift"].AsArray())
        boxes.push_back(std::make_unique<OnlineBoxInfo>(box.AsObject(), NotifyMark));
    // The marks of the boxes replaced leave the module's with them.
    BoxInfos = std::move(boxes);
    // Must be set before the marks are refreshed below, because GetState reads this count. A
    // negative number from the server becomes 0.
    onlineTime = std::max<qint64>(0, seconds);
    // The new list may hold boxes not yet reached, so counting resumes until GetCurrentBoxInfo
    // finds otherwise.
    IsOver = false;
    lastUpdateTimer = Toolkit::Time::Now();
    isStart = true;
    for (const auto& box : BoxInfos)
        box->ChangeNotifty();
    // Triggered last, so that listeners find the new boxes, seconds and marks all in place.
    EventOnlineGift.Trigger();
}

// The pointer belongs to `BoxInfos` and lasts until the next query that can be read, or Destroy;
// do not keep it across either. The call also changes state: it is what sets `IsOver`, so the
// count runs on until somebody asks after the last box is reached.
OnlineBoxInfo* OnlineGiftModule::GetCurrentBoxInfo() {
    if (BoxInfos.empty())
        return nullptr;
    for (const auto& box : BoxInfos)
        if (box->GetState() == OnlineGiftState::UnComplete)
            return box.get();
    IsOver = true;
    // The last box is the one with the highest ID, not the one at the end: for IDs 1, 3, 2 it is
    // 3. The search above goes by list order instead.
    OnlineBoxInfo* last = BoxInfos.front().get();
    for (const auto& box : BoxInfos)
        if (box->ID > last->ID)
            last = box.get();
    return last;
}

void OnlineGiftModule::Count() {
    if (!isStart)
        return;
    for (const auto& box : BoxInfos)
        box->ChangeNotifty();
    // A second and up to a frame: what is beyond the second is dropped.
    const double now = Toolkit::Time::Now();
    // At most one second is added per call, however long the frame took. A gap of 5 seconds adds
    // 1, and the next query corrects the count.
    if (now - lastUpdateTimer > checkTime) {
        lastUpdateTimer = now;
        if (!IsOver)
            ++onlineTime;
    }
}

} // namespace GameClient
