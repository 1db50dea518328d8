#include "client/net/rpc/RPCReq.h"

#include "client/net/rpc/RPCResp.h"

namespace Tessel::RPC {

RPCReq RPCReq::FromJson(const JObject& frame) {
    return {.ID = frame["ID"].AsInt(), .Action = frame["A"].AsString(), .Param = frame["P"].GetObject()};
}

JObject RPCReq::ToJson() const {
    JObject frame{{"T", NeedResp() ? "Req" : "Push"}, {"ID", ID}, {"A", Action}};
    if (Param)
        frame["P"] = *Param;
    return frame;
}

void RPCReq::Ret(const std::optional<QString>& error, const JToken& ret) const {
    if (OnResp)
        (*OnResp)({.Req = *this, .Error = error, .Ret = ret});
}

} // namespace Tessel::RPC
