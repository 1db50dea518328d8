/*
 * Translates replies to and from wire frames; success is the absence of "E", so ToJson writes that
 * member only for a failure.
 */
#include "client/net/rpc/RPCResp.h"

namespace Tessel::RPC {

RPCResp RPCResp::FromJson(const RPCReq& req, const JObject& frame) {
    return {.Req = req, .Error = frame["E"].GetString(), .Ret = frame["P"], .Extra = frame["EX"].GetObject()};
}

JObject RPCResp::ToJson() const {
    JObject frame{{"T", "Resp"}, {"ID", Req.ID}};
    if (Error)
        frame["E"] = *Error;
    if (!Ret.IsNone())
        frame["P"] = Ret;
    if (Extra)
        frame["EX"] = *Extra;
    return frame;
}

} // namespace Tessel::RPC
