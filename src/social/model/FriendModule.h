#pragma once

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "client/core/NotifyMark.h"
#include "client/net/rpc/RPCReq.h"

#include <set>

namespace GameClient {

struct LoginReply;

/// The player among others while connected: the server's pushes of friend requests and their answers,
/// private messages, coin gifts and battle invitations; the desks of the friend battles that this client
/// takes part in; and the mark of what is new among friends, which the main menu shows.
class FriendModule : public BaseModule {
public:
    using Push = Tessel::RPC::RPCReq;

    /// Each is fired with the push that brought it.
    static inline const ClientEventOf<Push> EventOnRequest;
    static inline const ClientEventOf<Push> EventOnAccept;
    static inline const ClientEventOf<Push> EventOnRecvChat;
    static inline const ClientEventOf<Push> EventOnReceiveCoin;
    /// A gift mail's coins have been claimed; fired with the mail's id.
    static inline const ClientEventOf<QString> EventOnGiftClaimed;

    void Init(const JObject& db, Toolkit::Callback<> cb) override;

    /// Asks how many friendships, requests and messages are new, and lights `NewMsgMark` when any is.
    void CheckNewMsg();

    /// Asks the server for a friend desk with that player, and sits down at it behind a fade.
    /// `isFriend` is for the statistics; `tipFirst` tells before the fade rather than at its dark point.
    void InviteBattle(int uid, bool isFriend, bool tipFirst = false);
    /// Claims a gift mail's coins, which the server adds; `onDone` hears whether it did.
    void ClaimGift(const QString& mailId, int senderId, Toolkit::Callback<bool> onDone);

    /// The desks of the friend battles that this client started, accepted or found again at a login. The
    /// table closes at once at a friend desk outside them.
    std::set<int> InviteBattleRooms;
    /// Lit while friendships, requests or messages are new.
    NotifyMark NewMsgMark;

    // The server's pushes under "Friend". A push that lacks what it needs throws, which the router logs.
    void OnRequest(const Push& push);
    void OnInviteBattle(const Push& push);
    void OnInviteBattleRefuse(const Push& push);
    void OnRecvChat(const Push& push);
    void OnAccept(const Push& push);
    void onRefuse(const Push& push);
    void OnReceiveCoin(const Push& push);

private:
    void ReadLogin(const LoginReply& login);
    /// The reply cannot be trusted in a request's own order: only the latest question counts.
    Toolkit::Lifetime _redPointQuestion{this};
};

} // namespace GameClient
