#pragma once

#include "server/base/Params.h"
#include "server/base/Refusal.h"
#include "server/game/Sessions.h"
#include "server/model/Outbox.h"
#include "server/model/Player.h"

namespace Server {

/// One request, as its action sees it. The action runs inside a transaction: it returns the result, or
/// throws a Refusal and has changed nothing.
struct Call {
    World& State;
    Sessions& Online;
    Connection& Sender;
    Params Args;
    /// Whatever a rollback could not undo, such as telling other players. It runs once the changes are
    /// committed and the reply is sent.
    std::vector<std::function<void()>> Afterwards = {};
    /// What other players are to hear, sent after the reply.
    Outbox Out = {};

    /// The player who asks. It comes from the connection's login, never from the request.
    Player Me() const { return {State, Sender.PlayerId}; }
};

/// One row of a module's list of actions.
struct Action {
    enum Access { LoggedIn, Anyone };

    const char* Name;
    JToken (*Run)(Call&);
    Access OpenTo = LoggedIn;
};

} // namespace Server
