#pragma once

#include "social/model/PlayerInfo.h"
#include "stall/model/StallTypes.h"
#include "toolkit/Callback.h"

namespace GameClient {

/// A member of the entered stall: the player, and what the stall knows of him.
class StallMemberInfo {
public:
    /// Throws the JSON type error without the player's "id" or one of the stall's required keys.
    explicit StallMemberInfo(const JObject& reader);

    /// Takes the stall's keys again, as a member change brings them; the player stays.
    void SetData(const JObject& reader);

    // What the owner and the managers do to a member. `onDone` hears whether the server agreed.
    void SetStallMemberAuthor(bool state, Toolkit::Callback<bool> onDone = {});
    void SetStallMemberForbid(bool state, Toolkit::Callback<bool> onDone = {});
    void SetStallMemberBlack(bool state, Toolkit::Callback<bool> onDone = {});

    int id = 0;
    DutyType duty = DutyType::MEMBER;
    /// When the member went offline, in Unix seconds.
    qint64 offlineTime = 0;
    AccountStateType accountState = AccountStateType::NORMAL;
    StateType state = StateType::FREE;
    PlayerInfo Info;
    /// The desk the member sits or watches at, -1 for none.
    int deskID = -1;
};

} // namespace GameClient
