#pragma once

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "stall/model/StallDeskInfo.h"
#include "stall/model/StallInfo.h"
#include "stall/model/StallMemberInfo.h"
#include "stall/model/StallTypes.h"

#include <functional>

namespace Tessel::RPC {
struct RPCReq;
}

namespace GameClient {

struct LoginReply;

/// The module of online play and of the stalls.
///
/// A login reply tells it the season's numbers and whether a game of the player's is still running at a
/// desk, which it then takes up: the table goes on with it, or the seat is given up when nobody looks at
/// it any more.
///
/// It keeps the player's stall lists, the stall he has entered with its desks and members, and the stalls
/// that the server took back; it sends the stall requests, takes the stall pushes under "Stall", and tells
/// the stall screens of each change by its events. Records are shared: screens and the table hold the
/// very objects kept here.
class StallModule : public BaseModule {
public:
    static inline const ClientEvent EventOnNumberEnter;
    static inline const ClientEvent EventOnNumberLeave;
    static inline const ClientEvent EventOnMemberStall;
    static inline const ClientEvent EventOnStallDeskStall;
    static inline const ClientEvent EventEditStallDeskRule;

    void Init(const JObject& db, Toolkit::Callback<> cb) override;
    void Destroy() override;

    std::vector<RecordMap<MyStallInfo>::Ptr> GetStallInfo() const { return MyStallInfoDic.Values(); }
    std::vector<RecordMap<MyStallInfo>::Ptr> GetHotStallInfo() const { return HotStallInfoDic.Values(); }
    std::vector<RecordMap<MyStallInfo>::Ptr> GetLikeStallInfo() const {
        return FavoriteStallInfoDic.Values();
    }
    std::vector<RecordMap<StallMemberInfo>::Ptr> GetMemberList() const { return MemberInfos.Values(); }

    // The stall requests. `onDone` hears whether the server agreed, after its answer has been applied.
    void Query(Toolkit::Callback<bool> onDone = {});
    void enterStall(int id, Toolkit::Callback<bool> onDone = {});
    void LeaveStall(int id, Toolkit::Callback<bool> onDone = {});
    void CreateMyStall(const QString& name, Toolkit::Callback<bool> onDone = {});
    /// Hears only a success.
    void StallCollection(int id, Toolkit::Callback<bool> onDone = {});
    /// Sends nothing unless `id` is a whole number.
    void JoinMyStall(const QString& id, Toolkit::Callback<bool> onDone = {});
    void DeleteStall(int id, Toolkit::Callback<bool> onDone = {});
    void BuyStallDesk(int id, int amount, int day, Toolkit::Callback<bool> onDone = {});
    void ClearAllDeskDesc(Toolkit::Callback<bool> onDone = {});

    /// Counts the muted and the blacklisted members again from their states.
    void SetNoSpeakNum();

    /// Sends a stall request; on success `apply` takes the result (and may throw on one it cannot read,
    /// which stops there), then `onDone(true)`. A failure calls `onDone(false)`.
    void Req(const QString& action, const JObject& param,
             std::function<void(StallModule&, const JToken&)> apply, Toolkit::Callback<bool> onDone);

    RecordMap<MyStallInfo> MyStallInfoDic;
    RecordMap<MyStallInfo> HotStallInfoDic;
    RecordMap<MyStallInfo> FavoriteStallInfoDic;
    RecordMap<StallDeskInfo> deskDic;
    RecordMap<StallMemberInfo> MemberInfos;
    RecordMap<StallMemberInfo> NoSpeakDic;
    RecordMap<StallMemberInfo> BlackDic;
    /// My stalls that the server took back, as the last query told.
    std::vector<int> deleteList;
    /// The entered stall; none before the first enter.
    std::shared_ptr<StallInfo> Info;
    /// The player's own member record in the entered stall.
    std::shared_ptr<StallMemberInfo> Me;

private:
    void ReadSeasons(const LoginReply& login);
    void TakeUpDesk(const LoginReply& login);
    /// Asks for the desk and opens the table at it, over the main menu.
    void OpenResumedDesk();
    /// A stall desk found at the first login: its stall is entered first, so that the game goes on in it.
    void ResumeStallDesk(int deskID);

    /// One alert for each of my stalls that the server took back, once for each query that told of it.
    void AlertReclaimed();

    void OnMemberEnter(const Tessel::RPC::RPCReq& req);
    void OnMemberLeave(const Tessel::RPC::RPCReq& req);
    void OnMemberChange(const Tessel::RPC::RPCReq& req);
    void OnStallDesk(const Tessel::RPC::RPCReq& req);
    void OnEditStallDeskRule(const Tessel::RPC::RPCReq& req);
    void SetOnline(const Tessel::RPC::RPCReq& req);

    /// The first login found a game, which opens once the main menu that the connection opens is up.
    bool _deskToOpen = false;
    /// The stall and the desk of a stall game that the first login found.
    std::optional<std::pair<int, int>> _stallToResume;
};

} // namespace GameClient
