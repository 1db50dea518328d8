/*
 * Fills a stall member from JSON and sends the requests that change his duty, mute or ban. The
 * three requests share MemberReq, which finds the member again by id when the reply comes and
 * hands the number under one key to a step. For mute and ban that step comes from ListedIn, which
 * also updates NoSpeakDic or BlackDic.
 */
#include "stall/model/StallMemberInfo.h"

#include "online/model/StallModule.h"

namespace GameClient {

StallMemberInfo::StallMemberInfo(const JObject& reader) : Info(reader) {
    // The player reader takes a missing id for 0; a member must name himself.
    id = reader["id"].AsInt();
    Info.ID = id;
    SetData(reader);
}

// A missing "deskID" means no desk and resets it to -1, unlike a desk record, where an omitted key
// keeps the old value. The other four keys are required each time.
void StallMemberInfo::SetData(const JObject& reader) {
    duty = reader["duty"].AsEnum<DutyType>();
    offlineTime = reader["offlineTime"].AsLong();
    accountState = reader["accountState"].AsEnum<AccountStateType>();
    state = reader["state"].AsEnum<StateType>();
    deskID = reader["deskID"].OptInt(-1);
}

namespace {

// The step keeps key as a bare pointer until the reply arrives, so pass a string literal or
// something that lives as long.
void MemberReq(const QString& action, int memberID, bool state, const char* key,
               std::function<void(StallModule&, StallMemberInfo&, int)> apply,
               Toolkit::Callback<bool> onDone) {
    StallModule& stalls = *Client::Ins->stall;
    const JObject param{{"id", stalls.Info ? stalls.Info->id : 0}, {"memberID", memberID}, {"state", state}};
    stalls.Req(
        action, param,
        [memberID, key, apply = std::move(apply)](StallModule& module, const JToken& ret) {
            const int value = ret[key].AsInt();
            if (const auto member = module.MemberInfos.Find(memberID))
                apply(module, *member, value);
        },
        std::move(onDone));
}

/// Takes the member's new account state, and puts him on the module's list or takes him off it.
std::function<void(StallModule&, StallMemberInfo&, int)>
ListedIn(RecordMap<StallMemberInfo> StallModule::*list, bool listed) {
    // The state comes from the reply, the listing from what was asked. Muting a blacklisted member
    // may bring 3, which is ALL; he joins NoSpeakDic and his place in BlackDic is not touched.
    return [list, listed](StallModule& module, StallMemberInfo& member, int value) {
        member.accountState = AccountStateType(value);
        if (listed)
            (module.*list).AddFirst(member.id, module.MemberInfos.Find(member.id));
        else
            (module.*list).Remove(member.id);
    };
}

} // namespace

void StallMemberInfo::SetStallMemberAuthor(bool state, Toolkit::Callback<bool> onDone) {
    // The new duty is the number in the reply: 9 makes him MANAGER, 1 a plain MEMBER.
    MemberReq(
        "Stall.setStallMemberAuthor", id, state, "duty",
        [](StallModule&, StallMemberInfo& member, int value) { member.duty = DutyType(value); },
        std::move(onDone));
}

void StallMemberInfo::SetStallMemberForbid(bool state, Toolkit::Callback<bool> onDone) {
    MemberReq("Stall.setStallMemberForbid", id, state, "accountState",
              ListedIn(&StallModule::NoSpeakDic, state), std::move(onDone));
}

void StallMemberInfo::SetStallMemberBlack(bool state, Toolkit::Callback<bool> onDone) {
    MemberReq("Stall.setStallMemberBlack", id, state, "accountState", ListedIn(&StallModule::BlackDic, state),
              std::move(onDone));
}

} // namespace GameClient
