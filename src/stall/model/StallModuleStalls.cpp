// The stall half of the module: the lists, the entered stall, its requests and pushes.

#include "client/net/NetworkModule.h"
#include "client/net/rpc/RPCReq.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "online/model/StallModule.h"
#include "social/model/ItemModule.h"

#include <stdexcept>

namespace GameClient {

using Tessel::RPC::RPCReq;

namespace {

// Set files each row under its own id, so a repeated id replaces the earlier row and the list
// keeps one per stall. Nothing is cleared here: the caller must do that first, or rows of an
// earlier answer would stay.
void Fill(RecordMap<MyStallInfo>& list, const JArray& rows) {
    for (int i = 0; i < rows.Count(); ++i) {
        auto row = std::make_shared<MyStallInfo>(rows[i].AsObject());
        list.Set(std::move(row));
    }
}

} // namespace

// The maps hold shared pointers, so a record that someone else still holds outlives this.
void StallModule::Destroy() {
    MyStallInfoDic.Clear();
    HotStallInfoDic.Clear();
    FavoriteStallInfoDic.Clear();
    deskDic.Clear();
    MemberInfos.Clear();
    NoSpeakDic.Clear();
    BlackDic.Clear();
    deleteList.clear();
}

// The common path of the stall requests. A failed reply gives onDone(false) and changes nothing
// here; a successful one runs apply first, so onDone(true) already sees the updated records. If
// apply throws on a malformed reply, onDone(true) is not reached.
void StallModule::Req(const QString& action, const JObject& param,
                      std::function<void(StallModule&, const JToken&)> apply,
                      Toolkit::Callback<bool> onDone) {
    Client::Ins->Network->Req(action, param,
                              {this, [this, apply = std::move(apply),
                                      onDone = std::move(onDone)](const Tessel::RPC::RPCResp& resp) {
                                   if (!resp.Success()) {
                                       onDone(false);
                                       return;
                                   }
                                   if (apply)
                                       apply(*this, resp.Ret);
                                   onDone(true);
                               }});
}

void StallModule::Query(Toolkit::Callback<bool> onDone) {
    Req(
        "Stall.queryStall", JObject(),
        [](StallModule& stalls, const JToken& ret) {
            // Each list is emptied before it is filled, so stalls that the server no longer names
            // disappear. The ids under "delete" wait in deleteList until AlertReclaimed shows
            // them.
            stalls.MyStallInfoDic.Clear();
            stalls.deleteList.clear();
            const JArray taken = ret["delete"].AsArray();
            for (int i = 0; i < taken.Count(); ++i)
                stalls.deleteList.push_back(taken[i]["id"].AsInt());
            Fill(stalls.MyStallInfoDic, ret["me"].AsArray());
            stalls.HotStallInfoDic.Clear();
            Fill(stalls.HotStallInfoDic, ret["hot"].AsArray());
            stalls.FavoriteStallInfoDic.Clear();
            Fill(stalls.FavoriteStallInfoDic, ret["favorites"].AsArray());
        },
        std::move(onDone));
}

void StallModule::enterStall(int id, Toolkit::Callback<bool> onDone) {
    Req(
        "Stall.enterStall", {{"id", id}},
        [](StallModule& stalls, const JToken& ret) {
            // A new object replaces the old one instead of being written over it. Replies still
            // under way for the former stall therefore have to compare ids before they write to
            // Info.
            stalls.Info = std::make_shared<StallInfo>(ret["stall"].AsObject());
            stalls.Me = std::make_shared<StallMemberInfo>(ret["me"].AsObject());
            // Must come before the loop: AddFirst keeps a record already stored under an id, so a
            // desk known from before would otherwise keep its old data.
            stalls.deskDic.Clear();
            const JArray desks = ret["desks"].AsArray();
            for (int i = 0; i < desks.Count(); ++i) {
                auto desk = std::make_shared<StallDeskInfo>(desks[i].AsObject());
                stalls.deskDic.AddFirst(std::move(desk));
            }
            stalls.MemberInfos.Clear();
            // The muted and blacklisted lists are only emptied here. SetNoSpeakNum fills them from
            // MemberInfos, so it has to run after the members are in.
            stalls.NoSpeakDic.Clear();
            stalls.BlackDic.Clear();
            const JArray members = ret["member"].AsArray();
            for (int i = 0; i < members.Count(); ++i) {
                auto member = std::make_shared<StallMemberInfo>(members[i].AsObject());
                stalls.MemberInfos.AddFirst(std::move(member));
            }
        },
        std::move(onDone));
}

void StallModule::LeaveStall(int id, Toolkit::Callback<bool> onDone) {
    // No step is passed: leaving changes none of the module's records here.
    Req("Stall.leaveStall", {{"id", id}}, {}, std::move(onDone));
}

void StallModule::CreateMyStall(const QString& name, Toolkit::Callback<bool> onDone) {
    Req(
        "Stall.createStall", {{"title", name}, {"notice", QStringLiteral("天天")}},
        [](StallModule& stalls, const JToken& ret) {
            const JArray rewards = ret["rewards"].AsArray();
            // The row is built before any total is set, so a malformed "stall" throws while the
            // player's items are still untouched.
            auto row = std::make_shared<MyStallInfo>(ret["stall"].AsObject());
            // The server has charged the stall: its totals are what the player holds now.
            for (int i = 0; i < rewards.Count(); ++i)
                Client::Ins->Item->SetAmount(rewards[i].AsObject());
            stalls.MyStallInfoDic.Set(std::move(row));
        },
        std::move(onDone));
}

void StallModule::StallCollection(int id, Toolkit::Callback<bool> onDone) {
    Client::Ins->Network->Req(
        "Stall.favoritesStall", {{"id", id}},
        {this, [this, id, onDone = std::move(onDone)](const Tessel::RPC::RPCResp& resp) {
             if (!resp.Success())
                 return;
             const bool state = resp.Ret["state"].AsBool();
             const int replied = resp.Ret["id"].AsInt();
             if (!state || FavoriteStallInfoDic.Contains(replied))
                 FavoriteStallInfoDic.Remove(id);
             else if (const auto row = MyStallInfoDic.Find(id))
                 FavoriteStallInfoDic.Set(id, row);
             onDone(true);
         }});
}

void StallModule::JoinMyStall(const QString& id, Toolkit::Callback<bool> onDone) {
    bool number = false;
    // Text such as "12a", or a number too large for int, leaves number false, and no request is
    // sent.
    const int stallID = id.toInt(&number, 10);
    if (!number)
        return;
    Req(
        "Stall.joinStall", {{"id", stallID}},
        [](StallModule& stalls, const JToken& ret) {
            // Here the reply itself is the row, while CreateMyStall finds it under "stall".
            auto row = std::make_shared<MyStallInfo>(ret.AsObject());
            stalls.MyStallInfoDic.Set(std::move(row));
        },
        std::move(onDone));
}

void StallModule::DeleteStall(int id, Toolkit::Callback<bool> onDone) {
    Req(
        "Stall.deleteStall", {{"id", id}},
        [](StallModule& stalls, const JToken& ret) {
            // The rows to drop go by the id that the reply names. Remove does nothing for an id
            // that a list does not hold.
            const int gone = ret["id"].AsInt();
            stalls.MyStallInfoDic.Remove(gone);
            stalls.FavoriteStallInfoDic.Remove(gone);
        },
        std::move(onDone));
}

void StallModule::BuyStallDesk(int id, int amount, int day, Toolkit::Callback<bool> onDone) {
    Req(
        "Stall.buyStallDesk", {{"id", id}, {"amount", amount}, {"day", day}},
        [](StallModule& stalls, const JToken& ret) {
            // In this reply "desk" is an object with one desk under each key. Reading it first
            // means that a reply without it throws before any total is set.
            const JObject bought = ret["desk"].AsObject();
            // The server charged the desks: the totals it left are the player's now.
            const JArray totals = ret["rewards"].OptArray();
            for (int i = 0; i < totals.Count(); ++i)
                Client::Ins->Item->SetAmount(totals[i].AsObject());
            // The keys serve only to reach the values; a desk is filed under its own id. One that
            // deskDic already holds keeps its present record.
            for (const QString& key : bought.Keys()) {
                auto desk = std::make_shared<StallDeskInfo>(bought[key].AsObject());
                stalls.deskDic.AddFirst(std::move(desk));
            }
        },
        std::move(onDone));
}

// No description is cleared locally: the desks change only through the records in the reply. A
// record with just "id" and "desc" replaces the description and leaves game, stake and master
// alone.
void StallModule::ClearAllDeskDesc(Toolkit::Callback<bool> onDone) {
    Req(
        "Stall.clearAllStallDeskDesc", {{"id", Info ? Info->id : 0}},
        [](StallModule& stalls, const JToken& ret) {
            const JArray records = ret.AsArray();
            for (int i = 0; i < records.Count(); ++i) {
                const JObject record = records[i].AsObject();
                // Only desks that are known take a record; another one has nothing to merge into.
                if (const auto desk = stalls.deskDic.Find(record["id"].AsInt()))
                    desk->SetDeskData(record);
            }
        },
        std::move(onDone));
}

void StallModule::AlertReclaimed() {
    // The exchange empties deleteList before the first alert, so each id is announced once and a
    // second call finds nothing to show.
    for (const int id : std::exchange(deleteList, {}))
        UI::CommonDialog::Alert(LocalizedUtil::t(LString::STALL_RECLAIMED, id));
}

// Rebuilds both lists from the members' present states. The lists share the records of
// MemberInfos, so a later SetData shows through them, but who is listed changes only when this
// runs again or a mute or ban succeeds.
void StallModule::SetNoSpeakNum() {
    NoSpeakDic.Clear();
    BlackDic.Clear();
    for (const auto& member : MemberInfos.Values()) {
        // Two separate tests, not an else: a member in state ALL belongs in both lists.
        if (IsMuted(member->accountState))
            NoSpeakDic.Set(member->id, member);
        if (IsBlacklisted(member->accountState))
            BlackDic.Set(member->id, member);
    }
}

void StallModule::SetOnline(const RPCReq& req) {
    const JObject param = req.Params();
    const int id = param["id"].AsInt();
    // A push without "online" sets the count to 0 instead of keeping the old one.
    const int online = param["online"].OptInt(0);
    // Query builds separate rows for each list, so the same stall may need the count in all three.
    // A favourite that StallCollection took from my list is the same record, and setting it twice
    // does no harm.
    for (RecordMap<MyStallInfo>* list : {&MyStallInfoDic, &HotStallInfoDic, &FavoriteStallInfoDic})
        if (const auto row = list->Find(id))
            row->num = online;
}

// The count is stored before the event fires, so listeners read the new number.
void StallModule::OnMemberEnter(const RPCReq& req) {
    SetOnline(req);
    EventOnNumberEnter.Trigger();
}

void StallModule::OnMemberLeave(const RPCReq& req) {
    SetOnline(req);
    EventOnNumberLeave.Trigger();
}

// An unknown member is passed over, but the event still fires. The muted and blacklisted lists are
// not rebuilt here, even when the push brings a new account state.
void StallModule::OnMemberChange(const RPCReq& req) {
    const JObject param = req.Params();
    if (const auto member = MemberInfos.Find(param["id"].AsInt()))
        member->SetData(param);
    EventOnMemberStall.Trigger();
}

// "desk" is an array of desk records in this push, while inside one such record the same key holds
// the live game. Records for unknown desks are skipped, and the event fires once for the whole
// batch.
void StallModule::OnStallDesk(const RPCReq& req) {
    const JArray records = req.Params()["desk"].AsArray();
    for (int i = 0; i < records.Count(); ++i) {
        const JObject record = records[i].AsObject();
        if (const auto desk = deskDic.Find(record["id"].AsInt()))
            desk->SetDeskData(record);
    }
    EventOnStallDeskStall.Trigger();
}

// The push is itself the desk record, with "id" at the top. If it brings only "mode" besides,
// SetDeskData replaces the time rule and keeps the rest.
void StallModule::OnEditStallDeskRule(const RPCReq& req) {
    const JObject param = req.Params();
    if (const auto desk = deskDic.Find(param["id"].AsInt()))
        desk->SetDeskData(param);
    EventEditStallDeskRule.Trigger();
}

} // namespace GameClient
