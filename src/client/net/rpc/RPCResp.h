#pragma once

#include "client/net/rpc/RPCReq.h"

namespace Tessel::RPC {

/// The reply to a request.
struct RPCResp {
    static RPCResp FromJson(const RPCReq& req, const JObject& frame);
    JObject ToJson() const;

    bool Success() const { return !Error; }

    RPCReq Req;
    std::optional<QString> Error = {};
    /// The result as it came: of any kind, or None. Check it before indexing, as `Ret.OptObject()` does.
    JToken Ret = {};
    std::optional<JObject> Extra = {};
    /// The failure was made here, because the connection was lost or the reply took too long.
    bool IsNetErr = false;
};

} // namespace Tessel::RPC
